/*
 * Shows a list of rewards one at a time and closes after the last. SetRewards takes the list and
 * shows its first entry; each ShowNext moves one on, and ShowCurrent fills the single reward line
 * again and replays its pop.
 */
#include "store/boosters/strange_chest_reward_popup.h"

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"
#include "store/rewards/creature_prize.h"
#include "store/rewards/reward_line.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(StrangeChestRewardPopup, "boosters/strange_chest");

void StrangeChestRewardPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("rewardItem", rewardItem)("caption", caption)("countLeft", countLeft)("diamondSprite", diamondSprite);
    b.Action("ShowNext", this, &StrangeChestRewardPopup::ShowNext);
}

// The list must not be empty, since the first entry is read at once and `at` throws when there is
// none. OpenStrangeChestPopup keeps to this by opening nothing for an empty list.
void StrangeChestRewardPopup::SetRewards(std::vector<StrangeChestRewardItem> rewards) {
    rewardList = std::move(rewards);
    currentIndex = 0;
    ShowCurrent();
}

void StrangeChestRewardPopup::ShowNext() {
    if (++currentIndex < rewardList.size())
        ShowCurrent();
    else
        Close();
}

void StrangeChestRewardPopup::ShowCurrent() {
    constexpr float popSeconds = 0.35f;
    Fill(rewardList.at(currentIndex));
    // Counts the reward on show as well: with 5 rewards the first shows 5 and the last shows 1.
    countLeft->SetText(std::to_string(rewardList.size() - currentIndex));

    SoundController::Play2D("box_open");
    // The next press can come before the last pop has ended, and two tweens would then pull at the
    // same scale.
    Tween::KillAll(rewardItem->node);
    rewardItem->node->SetScale(0);
    Tween::Scale(rewardItem->node, 1, popSeconds).Eased(Ease::OutBack);
}

void StrangeChestRewardPopup::Fill(const StrangeChestRewardItem& item) {
    switch (item.RewardType) {
    case StrangeChestType::Coins:
        rewardItem->SetValues(RewardItem::Coins(item.CountReward).RewardSprite, item.CountReward);
        caption->SetKey("StrangeChestRewardPopup.Coins");
        break;
    case StrangeChestType::Diamonds:
        rewardItem->SetValues(diamondSprite, item.CountReward);
        caption->SetKey("StrangeChestRewardPopup.Diamonds");
        break;
    case StrangeChestType::X2Coins:
        // This line's value is its time, shown as a clock; its CountReward stays at 0.
        rewardItem->SetValues(RewardItem::DoubleCoins().RewardSprite,
                              GameHelper::GetTimeStringLikeClock(item.X2CoinsTime, false));
        caption->SetKey("DoubleCoins.Name");
        break;
    case StrangeChestType::Creature:
        const RewardItem creature = CreaturePrize::Line(item.IdCreature);
        rewardItem->SetValues(creature.RewardSprite, item.CountReward);
        caption->SetText(creature.CountText);
        break;
    }
}
