#pragma once

#include "engine/tween/tween.h"
#include "store/rewards/reward_item.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// Presents rewards one after another, and grants nothing. The tap after the last is a yes and the back key a no, so
// whatever must follow either way belongs on ClosedEvent.
class TakeRewardsPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    // Opens the popup and fills it.
    static Ref<TakeRewardsPopup> Open(std::vector<RewardItem> rewards);
    void Init(std::vector<RewardItem> rewards);

    void NextReward();

private:
    void SetRewardData(size_t rewardIndex);
    Sprite IconOf(TypeReward type) const;
    void AnimRewards();

    Ref<Image> rewardImage;
    Ref<Text> rewardText;
    Ref<Image> rewardIcon;
    Ref<Node> rewardContainer;
    Sprite diamondSprite;
    Sprite eventPointSprite;

    std::vector<RewardItem> rewardsList;
    size_t currentIndex = 0;
    Tween animationSequence;
};
