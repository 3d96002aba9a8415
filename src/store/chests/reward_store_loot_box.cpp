/*
 * Runs a free box on a cooldown: Refresh shows either the locked or the open button, and TakeChest
 * pays out. The helpers above the class credit the player at once and return lines that only
 * describe the prize. The popups at the end therefore show what is already owned.
 */
#include "store/chests/reward_store_loot_box.h"

#include "engine/core/random.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "field/creatures/cat.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/chests/cooldown.h"
#include "store/rewards/creature_prize.h"
#include "store/rewards/take_rewards_popup.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(RewardStoreLootBox);

namespace {

constexpr TypeTimer lockTimer = TypeTimer::RewardStoreLootbox;
constexpr double lockSeconds = 4 * 3600;

RewardItem GiveCoins(int minutesOfIncome) {
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    // At 10 coins a second, 6 minutes of income come to 10 * 60 * 6 = 3600 coins.
    const double coins = wallet.CoinsPerSecond() * 60 * minutesOfIncome;
    wallet.AddMoney(coins, TypeMoney::Coin);
    return RewardItem::Coins(coins, "+");
}

RewardItem GiveDiamonds(int count) {
    PlayerData::DataResources().AddMoney(count, TypeMoney::Diamond);
    PlayerData::DataResources().AddDiamondsInSafe(count);
    return RewardItem::Diamonds(count, "+");
}

RewardItem GiveCreature() {
    const int id = CreaturePrize::DrawSingle();
    CreaturePrize::Give(id);
    return CreaturePrize::Line(id);
}

// The first box shows off all three kinds of prize.
std::vector<RewardItem> FirstReward() {
    // The creature has to stay last, because TakeChest looks at the last line to decide whether to
    // present one. A braced list is evaluated from left to right, so the coins are worked out
    // before the new creature is given.
    return {GiveCoins(6), GiveDiamonds(2), GiveCreature()};
}

std::vector<RewardItem> SubsequentReward() {
    constexpr int coinsPercent = 75;
    constexpr int diamondsPercent = 15;
    // The upper bound is left out: 0 to 74 gives coins, 75 to 89 diamonds and 90 to 99 a creature.
    const int draw = Random().Int(0, 100);
    if (draw < coinsPercent)
        return {GiveCoins(Random().Int(1, 6))};
    if (draw < coinsPercent + diamondsPercent)
        return {GiveDiamonds(Random().Int(1, 4))};
    return {GiveCreature()};
}

} // namespace

void RewardStoreLootBox::Fields(Binder& b) {
    b("lockedButton", lockedButton)("getButton", getButton)("timerText", timerText);
    b.Action("TakeChest", this, &RewardStoreLootBox::TakeChest);
}

bool RewardStoreLootBox::IsLocked() {
    return Cooldown::IsRunning(lockTimer);
}

// Runs on every update, so the buttons change over by themselves when the cooldown ends.
void RewardStoreLootBox::Refresh() {
    const bool isLocked = IsLocked();
    lockedButton->SetActive(isLocked);
    getButton->SetActive(!isLocked);
    if (!isLocked)
        return;
    const ITimeController& clock = TimeController::Instance();
    const double left = clock.GetTimeLeft(clock.GetTimer(lockTimer));
    timerText->SetText(GameHelper::GetTimeStringLikeTimer(left, false, true, true));
}

void RewardStoreLootBox::TakeChest() {
    if (IsLocked())
        return;
    // Every box leaves its timer behind.
    const bool isFirst = !TimeController::Instance().GetTimer(lockTimer);
    // Comes after the look at the timer, since from here on a timer exists and no box would count
    // as the first.
    Cooldown::Restart(lockTimer, lockSeconds);
    const std::vector<RewardItem> rewards = isFirst ? FirstReward() : SubsequentReward();
    ++PlayerData::DataStatistic().PlayerStatisticData().CountTakenRewardStoreLootBox;
    PlayerData::Save();

    SoundController::Play2D("box_open");
    // The callback takes its own copy of the rewards, as it may run after this method has
    // returned.
    if (rewards.back().TypeReward == TypeReward::Creature)
        CreaturePrize::Present([rewards] { return TakeRewardsPopup::Open(rewards); });
    else
        TakeRewardsPopup::Open(rewards);
}
