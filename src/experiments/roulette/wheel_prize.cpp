/*
 * Turns a random draw into a sector, a sector into a prize and a prize into a payment. The table's
 * order is also the order round the wheel, because the popup turns it by sector index. Count
 * changes its meaning with the kind: coins, diamonds, a creature id or seconds.
 */
#include "experiments/roulette/wheel_prize.h"

#include "experiments/double_coins/double_money_manager.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/loop/game_controller.h"
#include "game_data/game_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/rewards/creature_prize.h"

#include <array>

namespace {

struct Sector {
    float probability;
    TypeReward kind;
    double size; // Seconds of income, bets, or seconds of double coins.
};

// The probabilities add up to 1, which SectorOfDraw relies on; changing one means balancing
// another.
constexpr std::array<Sector, WheelPrize::sectorCount> sectors = {{
    {0.15f, TypeReward::Coin, 54},
    {0.10f, TypeReward::Diamond, 2},
    {0.05f, TypeReward::Other, 1200},
    {0.14f, TypeReward::Coin, 108},
    {0.14f, TypeReward::Diamond, 1},
    {0.08f, TypeReward::Coin, 216},
    {0.05f, TypeReward::Creature, 0},
    {0.10f, TypeReward::Diamond, 2},
    {0.14f, TypeReward::Coin, 108},
    {0.05f, TypeReward::Diamond, 3},
}};

// The best that the creature store sells; under the remote balance, the one after it.
int CreatureToWin() {
    const PlanetProgressDataWrapper& progress = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
    const int id = progress.GetNumberAvailableCreaturesInStore() - !RemoteUpgradeBalanceHelper::IsExperimentActive();
    // With 7 creatures available the id is 6, or 7 under the remote balance. The clamp turns -1,
    // from none available, into 0.
    return std::clamp(id, 0, GameHelper::GetMaxCreatureId() - 1);
}

} // namespace

int WheelPrize::SectorOfDraw(float draw) {
    int sector = 0;
    // A draw of 0.2 leaves 0.05 after sector 0 and falls below zero at sector 1, which wins. The
    // bound gives any rounding remainder to the last sector.
    while (sector < sectorCount - 1 && (draw -= sectors[sector].probability) > 0)
        ++sector;
    return sector;
}

WheelPrize WheelPrize::OfSector(int sector) {
    const auto [probability, kind, size] = sectors.at(sector);
    if (kind == TypeReward::Coin) {
        // An income of 10 per second and a size of 54 make 540 coins.
        const double coins = PlayerData::DataResources().CoinsPerSecond() * size;
        return {RewardItem::Coins(coins, "+"), coins};
    }
    if (kind == TypeReward::Diamond)
        return {RewardItem::Diamonds(size * diamondBet, "+"), size * diamondBet};
    if (kind == TypeReward::Creature)
        return {CreaturePrize::Line(CreatureToWin()), static_cast<double>(CreatureToWin())};
    return {RewardItem::DoubleCoins(), size};
}

void WheelPrize::Grant() const {
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    switch (Kind()) {
    case TypeReward::Coin: wallet.AddMoney(Count, TypeMoney::Coin); break;
    case TypeReward::Diamond:
        wallet.AddMoney(Count, TypeMoney::Diamond);
        wallet.AddDiamondsInSafe(Count);
        break;
    // Here Count is the creature's id, carried as a double.
    case TypeReward::Creature: GameController::Instance()->CatBoughtHandler(ToInt(Count), false); break;
    default: DoubleMoneyManager::Extend(Count); break;
    }
}
