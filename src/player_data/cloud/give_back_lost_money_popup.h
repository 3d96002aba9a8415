#pragma once

#include "ui/popups/base_popup.h"

class Text;

// Tells the player what was refunded after a restore. Only its button closes it.
class GiveBackLostMoneyPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    // An amount of 0 or less has no row.
    void Init(double money, double diamonds);

private:
    void OnOpenWindowComplete() override;

    Ref<Text> moneyInfo;
    Ref<Text> diamondInfo;
    Ref<Node> moneyInfoContainer;
    Ref<Node> diamondInfoContainer;
};
