#pragma once

#include "store/chests/video_chest_popup.h"

#include <functional>

// Offers the planet's video chest. The prize is granted the moment that the video has been watched, and shown when the
// popup closes; so the choice that the monetization rebalance puts in between can neither change it nor lose it.
class VAChestPopup : public VideoChestPopup {
public:
    VAChestPopup() : VideoChestPopup(TypeAdWarning::RewardChest) {}
    void Fields(Binder& b) override;

    void OnChoosReward(int index);
    void Close() override;

private:
    void Initializing() override;
    void OnWatched() override;
    void GiveReward();
    void GiveCoins();
    void GiveDiamonds();
    void GiveCreatures();
    void ChangeExperimentPanel();

    Ref<Text> titleText;
    Ref<Node> firstPanel;
    Ref<Node> secondPanel;
    std::vector<Ref<Image>> secondRewardImages;
    Sprite creatureChestSprite;

    // Opens the popup that shows what was won.
    std::function<void()> showReward;
    Tween animationEffectsSecond;
    bool isChoose = false;
};
