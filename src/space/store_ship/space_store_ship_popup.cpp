/*
 * Sells a random cargo for diamonds, or gives a fixed one the first time. Initializing shows one
 * of the two buttons; Buy and TakeFree record the deal and pass a cargo to Reward. Reward hands it
 * over, saves and closes the popup, so anything to be kept must be written before it is called.
 */
#include "space/store_ship/space_store_ship_popup.h"

#include "engine/core/random.h"
#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "experiments/sinks/new_currency_sinks_helper.h"
#include "field/loop/game_controller.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/chests/creature_chest_controller.h"
#include "store/diamond_store/diamond_payment.h"
#include "store/rewards/creature_prize.h"
#include "store/rewards/take_rewards_popup.h"
#include "ui/popups/popup_system.h"

REGISTER_POPUP(SpaceStoreShipPopup, "space/store_ship/trade");

namespace {

using Cargo = SpaceStoreShipPopup::Cargo;

// The weights add up to 1. CargoOf walks them in this order, so moving a row changes which rolls
// win it.
constexpr std::pair<Cargo, float> probabilities[] = {{Cargo::BigChest, 0.1f},
                                                     {Cargo::ManyCoins, 0.2f},
                                                     {Cargo::Coins, 0.25f},
                                                     {Cargo::Creature, 0.3f},
                                                     {Cargo::SmallChest, 0.15f}};

constexpr int bigChestCreatures = 5;
constexpr int smallChestCreatures = 3;
constexpr int manyCoinsMinutes = 6;
constexpr int coinsMinutes = 4;

struct JetPose {
    Vec2 position;
    float degrees;
    Vec2 size;
};

constexpr JetPose jetPoses[] = {
    {{-41, -26}, -5, {150, 110}}, {{0, -4}, 0, {150, 55}}, {{41, -26}, 5, {150, 110}}, {{0, -38}, 0, {150, 55}}};
constexpr float secondsPerPose = 2;

// One step below the best creature opened on the current planet. With 10 opened the best id is 9
// and this gives 8; with 1 opened it would be -1, which the clamp lifts to 0. The upper bound
// stops short of the last creature of all.
int SecondBestCreature() {
    const int opened = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().GetNumberOpenedCreatures();
    const int best = std::min(opened - 1, GameHelper::GetMaxCreatureId());
    return std::clamp(best - 1, 0, CreaturesDB::GetCountCreaturesInUniverse() - 2);
}

} // namespace

void SpaceStoreShipPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("buyButton", buyButton)("freeButton", freeButton)("shipJet", shipJet)("creatureChestSprite", creatureChestSprite);
    b.Action("Buy", this, &SpaceStoreShipPopup::Buy).Action("TakeFree", this, &SpaceStoreShipPopup::TakeFree);
}

void SpaceStoreShipPopup::Initializing() {
    // True once the free deal has been used, whatever the helper's name suggests: it is then that
    // the price button shows.
    const bool hadFreeUse = NewCurrencySinksHelper::IsFirstUseSpaceStoreShip();
    buyButton->SetActive(hadFreeUse);
    freeButton->SetActive(!hadFreeUse);
    AnimateShip();
}

void SpaceStoreShipPopup::AnimateShip() {
    const Tween idle = Tween::Sequence(this);
    for (const JetPose& pose : jetPoses) {
        // Append starts a pose after the one before, and the two Joins turn and resize the jet
        // during the same 2 seconds. Four poses make a round of 8 seconds.
        idle.Append(Tween::Move(shipJet, pose.position, secondsPerPose).Eased(Ease::Linear))
            .Join(Tween::Rotate(shipJet, pose.degrees, secondsPerPose).Eased(Ease::Linear))
            .Join(Tween::Size(shipJet, pose.size, secondsPerPose).Eased(Ease::Linear));
    }
    idle.Loops(Tween::forever);
}

// Takes each weight off the roll until the rest fits into a row. A roll of 0.5 leaves 0.4 after
// the big chest and 0.2 after the many coins, which is within 0.25 and wins Coins.
Cargo SpaceStoreShipPopup::CargoOf(float roll) {
    for (const auto& [cargo, weight] : probabilities) {
        if (roll > 0 && roll <= weight)
            return cargo;
        roll -= weight;
    }
    // Reached when no row claims the roll, as when rounding leaves a sliver at the top end.
    return Cargo::SmallChest;
}

void SpaceStoreShipPopup::Buy() {
    // The popup still takes taps while it closes, and a second one would pay again.
    if (IsClosing())
        return;
    // A payment that fails leaves the popup open and nothing counted.
    if (!DiamondPayment::Pay(price))
        return;
    NewCurrencySinksHelper::SetUseSpaceStoreShip();
    ++PlayerData::DataStatistic().PlayerStatisticData().SpaceExchangeActivatedDaily;
    Reward(CargoOf(Random().Float()));
}

void SpaceStoreShipPopup::TakeFree() {
    if (IsClosing())
        return;
    // Noted before Reward, whose save then keeps it, so the next visit shows the price.
    NewCurrencySinksHelper::SetFirstUseSpaceStoreShip();
    Reward(Cargo::ManyCoins);
}

void SpaceStoreShipPopup::Reward(Cargo cargo) {
    switch (cargo) {
    case Cargo::BigChest: RewardCreaturesFromChest(bigChestCreatures, ""); break;
    case Cargo::SmallChest: RewardCreaturesFromChest(smallChestCreatures, "+"); break;
    case Cargo::Creature: RewardCreature(); break;
    case Cargo::Coins: RewardCoins(coinsMinutes); break;
    case Cargo::ManyCoins: RewardCoins(manyCoinsMinutes); break;
    }
    // One save covers the payment, the marks and the cargo.
    PlayerData::Save();
    Close();
}

void SpaceStoreShipPopup::RewardCoins(int minutes) {
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    // Minutes of the present income: at 100 coins a second, 4 minutes bring 24000 and 6 bring
    // 36000. The sum is fixed before it is added, so the popup shows just what the wallet
    // received.
    const double amount = wallet.CoinsPerSecond() * minutes * 60;
    wallet.AddMoney(amount, TypeMoney::Coin);
    TakeRewardsPopup::Open({RewardItem::Coins(amount)});
}

void SpaceStoreShipPopup::RewardCreaturesFromChest(int creatureCount, std::string_view prefix) {
    // The chest itself is the gift. The reward line below only shows it, with the count and a
    // translated word.
    CreatureChestController::Instance()->CreateChest(creatureCount, true);
    const std::string word = Localizator::Translate("Experiment.New.Currency.Sinks.CreatureText.SpaceStoreShip");
    TakeRewardsPopup::Open(
        {RewardItem{TypeReward::Creature, creatureChestSprite, Format("{0}{1} {2}", prefix, creatureCount, word)}});
}

void SpaceStoreShipPopup::RewardCreature() {
    const int id = SecondBestCreature();
    GameController::Instance()->CreateStoreBox(id, false);
    // Takes the id by value, so opening the reward popup does not depend on this call still
    // running.
    CreaturePrize::Present([id] { return TakeRewardsPopup::Open({CreaturePrize::Line(id)}); });
}
