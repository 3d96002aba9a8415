#pragma once

#include "ui/popups/base_popup.h"

class Text;

// Offers faster capsules for a while: for free now and then, and otherwise for diamonds or, under the monetization
// rebalance, for a video.
class CapsuleProgressBoostPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void BuyCapsuleProgressBoost();
    void ShowVA();

private:
    void Initializing() override;
    void OnPressNo() override;

    void FillTexts();

    Ref<Text> descriptionText;
    Ref<Text> factorText;

    Ref<Node> generalContainer;
    Ref<Node> freeButton;
    Ref<Node> buyButton;
    Ref<Text> priceText;

    Ref<Node> expContainer;
    Ref<Node> buyButtonExp;
    Ref<Text> rewardButtonText;
    Ref<Text> freeButtonText;
};
