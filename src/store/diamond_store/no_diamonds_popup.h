#pragma once

#include "ui/popups/base_popup.h"

// For whoever finds the player's diamonds short: offers a few packs and a video, and closes after any purchase.
class NoDiamondsPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

private:
    void Initializing() override;

    Ref<Node> generalContainer;
    Ref<Node> experimentContainer;
};
