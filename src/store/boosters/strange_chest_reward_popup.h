#pragma once

#include "engine/assets/sprite.h"
#include "store/boosters/strange_chest_controller.h"
#include "ui/popups/base_popup.h"

class RewardLine;
class Text;

// Takes a strange chest's rewards out one by one. They are the player's already, however the popup is left.
class StrangeChestRewardPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetRewards(std::vector<StrangeChestRewardItem> rewards);
    void ShowNext();

private:
    void ShowCurrent();
    void Fill(const StrangeChestRewardItem& item);

    Ref<RewardLine> rewardItem;
    Ref<Text> caption;
    Ref<Text> countLeft;
    Sprite diamondSprite;

    std::vector<StrangeChestRewardItem> rewardList;
    size_t currentIndex = 0;
};
