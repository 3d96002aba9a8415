#pragma once

#include "engine/core/math.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// The monetization rebalance's double coins: each video banks more time, up to a limit, and every sixth pays diamonds.
class DoubleCoinsPopupExperiment : public BasePopup {
public:
    // The rebalance's TypeView: whether the player has been told that the time has run out.
    enum View { Running = 0, EndDue = 1, EndShown = 2 };

    void Fields(Binder& b) override;

    void OnClick();
    void PressNo() override;

private:
    static void PayVideo(Ref<DoubleCoinsPopupExperiment> popup);

    void Initializing() override;
    void OnUpdate() override { RefreshTime(); }
    void RefreshTime();
    void RefreshTexts();
    void RefreshEndFace();
    void LightIndicators(int count);
    void ShowReward(bool withDiamonds);

    Ref<Text> titleText;
    Ref<Text> videoButtonText;
    Ref<Node> mainButtons;
    Ref<Node> waitButton;
    Ref<Text> waitText;
    Ref<Node> timePanel;
    Ref<Text> timeText;
    Ref<Image> timeSlider;
    Ref<Node> endText;
    std::vector<Ref<Image>> indicators;
    Color activeColor;
    Color inactiveColor;

    bool isClosingBlocked = false;
};
