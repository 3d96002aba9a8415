#pragma once

#include "engine/tween/tween.h"
#include "experiments/roulette/wheel_prize.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// The wheel of fortune. A spin is free once a day, and otherwise costs a video or diamonds. Its prize comes when the
// wheel stops, or at once should the player leave the game before that.
class RouletteInGamePopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SpinFree();
    void SpinPaid();
    void SpinReward();

    // Both do nothing while a prize is on its way.
    void PressNo() override;
    void Close() override;

private:
    static int CheckRandomIndex();
    static void PayVideo(Ref<RouletteInGamePopup> popup);

    void Initializing() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    Routine RunLights();

    void Spin(int sector);
    Routine Reward();
    void ShowPrize();
    Tween HidePrize();
    void GrantPrize();
    bool IsBusy() const { return isRolling || isBoosterRewarding; }

    Ref<Node> wheel;
    Ref<Node> wheelBacklight;
    Ref<Image> wheelLights;
    std::vector<Ref<Image>> sectorImages;
    std::vector<Ref<Text>> sectorTexts;

    Ref<Node> rewardContainer;
    Ref<Image> rewardBackground;
    Ref<Image> rewardImage;
    Ref<Text> rewardText;
    Ref<Group> rewardGlow;

    Ref<Node> closeButton;
    Ref<Node> freeContainer;
    Ref<Node> betContainer;
    Ref<Node> videoOffer;
    Ref<Text> priceText;

    WheelPrize prize;
    bool isPrizeOwed = false;
    bool isRolling = false;
    bool isBoosterRewarding = false;
};
