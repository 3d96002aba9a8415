#pragma once

#include "store/rewards/reward_item.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// The thanks for sitting through an interstitial: a light runs over six small prizes, and stops on the one to take.
class RewardsForInterstitialAds : public BasePopup {
public:
    void Fields(Binder& b) override;

    void Spin();
    void GetReward();

    // The slot for a roll from 0 to 100.
    static int SlotOfRoll(int roll);

private:
    struct AdsRewardItem {
        RewardItem Line;
        double Count = 0; // Coins, diamonds, a creature's id, or seconds of double coins.
    };

    static AdsRewardItem GenerateCreatureRewardInfo(int shiftValue);
    static void Grant(const AdsRewardItem& reward);

    void Initializing() override;
    void GenerateRewards();
    void AnimateRewardsItems();

    std::vector<Ref<Text>> rewardsTexts;
    std::vector<Ref<Image>> rewardsImages;
    std::vector<Ref<Image>> rewardsGlows;
    Ref<Node> getButton;
    Ref<Node> spinButtonButton;

    std::vector<AdsRewardItem> rewards;
    // From the spin until the prize is taken.
    std::optional<int> rewardIndex;
};
