/*
 * Grants a whole strange chest in one go and keeps a list of what it held for a popup to show
 * afterwards. GetStrangeChest starts the list anew, has GetCreaturesReward place the creatures and
 * add their lines, then extends the doubling timer and pays the money. The list is static and
 * stays until the next chest replaces it; showing it grants nothing.
 */
#include "store/boosters/strange_chest_controller.h"

#include "game_data/economy/balance.h"
#include "game_data/game_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/boosters/bonus_timer.h"
#include "store/boosters/strange_chest_reward_popup.h"
#include "store/rewards/creature_prize.h"
#include "ui/popups/popup_system.h"

namespace {

constexpr double diamondsReward = 100;
constexpr double secondsOfIncome = 3600;
constexpr int creaturesInChest = 20;
constexpr int regionsToAppearInStore = 4;

} // namespace

void StrangeChestController::GetStrangeChest() {
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    // Measured before the chest's own creatures and doubling count.
    const double coinsReward = wallet.CoinsPerSecond() * secondsOfIncome;
    const double x2Seconds = Balance::GetStrangeChestX2CoinsDuration();
    // Assigning the list drops the last chest's lines, so this comes before GetCreaturesReward,
    // which only adds to it. An income of 50 a second makes a line of 180000 coins, the same
    // figure that the wallet gets below.
    rewardList = {{StrangeChestType::Diamonds, diamondsReward},
                  {StrangeChestType::Coins, coinsReward},
                  {.RewardType = StrangeChestType::X2Coins, .X2CoinsTime = x2Seconds}};
    GetCreaturesReward();

    BonusTimer::Extend(TypeTimer::StrangeChest, x2Seconds);
    // Comes after the creatures and the timer, so that the new calculation finds both in place.
    wallet.CoinsPerSecond().CalculateCoinsPerSecond(true);
    wallet.AddMoney(coinsReward, TypeMoney::Coin);
    wallet.AddMoney(diamondsReward, TypeMoney::Diamond);
}

void StrangeChestController::GetCreaturesReward() {
    const int opened = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().GetNumberOpenedCreatures();
    const int best = std::min(opened - 1, GameHelper::GetMaxCreatureId());
    for (const int id : CreaturePrize::DrawFieldChest(creaturesInChest, best)) {
        // Equal creatures share a line: draws of 3, 5 and 3 make a line for 3 with a count of 2
        // and a line for 5. The type is tested too, because the other lines leave IdCreature at 0,
        // which a drawn creature can have as well.
        const auto listed = std::ranges::find_if(rewardList, [id](const StrangeChestRewardItem& item) {
            return item.RewardType == StrangeChestType::Creature && item.IdCreature == id;
        });
        if (listed == rewardList.end())
            rewardList.push_back({StrangeChestType::Creature, 1, id});
        else
            ++listed->CountReward;
        CreaturePrize::Give(id);
    }
}

void StrangeChestController::OpenStrangeChestPopup() {
    if (rewardList.empty())
        return;
    // The callback takes its own copy of the list, so it shows this chest even if another one has
    // replaced the list before it runs.
    CreaturePrize::Present([rewards = rewardList] {
        const auto popup = PopupSystem::Instance().OpenPopup<StrangeChestRewardPopup>();
        popup->SetRewards(rewards);
        return popup;
    });
}

bool StrangeChestController::IsActiveX2Coins() {
    return BonusTimer::IsRunning(TypeTimer::StrangeChest);
}

double StrangeChestController::GetTimeX2CoinsLeft() {
    return BonusTimer::TimeLeft(TypeTimer::StrangeChest);
}

bool StrangeChestController::IsChestFirstAppearedInStore() {
    PlayerStatisticDataWrapper& statistic = PlayerData::DataStatistic();
    const int regions = PlayerData::DataPlanets().GetPlanet(0)->PlanetProgressData().GetNumberOpenedRegions();
    return !statistic.PlayerStatisticData().FirstSeenStrangeChestInStore && regions >= regionsToAppearInStore &&
           statistic.GetNowSession() > 1;
}
