#pragma once

#include "ui/popups/base_popup.h"

class Text;

// Tells the player that double coins have begun. Whoever opens it has started them.
class DoubleCoinsPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

private:
    void Initializing() override;
    void OnUpdate() override;

    Ref<Text> timeText;
};

// Offers more double coins for a video, when they have just run out.
class OfferContinueX2Popup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void BuyDoubleCoins();
};
