/*
 * Runs the store's creature chest, from its buttons to the purchase. Each update reads the shared
 * timer to choose between the free and the paid button. A press checks for room, then pays with
 * the free turn or with diamonds, and only then creates the creatures, saves, and swaps the store
 * for the chest's own popup.
 */
#include "store/diamond_store/store_creatures_chest.h"

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/chests/creature_chest_controller.h"
#include "store/chests/creature_chest_popup.h"
#include "store/creature_store/no_room_popup.h"
#include "store/diamond_store/diamond_payment.h"
#include "store/diamond_store/store_diamond_popup.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(StoreCreaturesChest);

namespace {

constexpr float secondsBetweenShakes = 1;
constexpr float shakeSeconds = 0.5f;
constexpr float shakeDegrees = 20;
constexpr int shakesPerSecond = 8;

// Null once the chest is free.
std::shared_ptr<TimerObject> RunningTimer() {
    // A timer that was never set counts as run out, so callers have just one pointer to test.
    const auto timer = TimeController::Instance().GetTimer(TypeTimer::CreaturesChest);
    return timer && !timer->IsDone() ? timer : nullptr;
}

} // namespace

void StoreCreaturesChest::Fields(Binder& b) {
    b("creaturesChestFreeButton", creaturesChestFreeButton)("creaturesChestBuyButton", creaturesChestBuyButton);
    b("chestTransfrorm", chestTransfrorm)("priceText", priceText)("timeChestText", timeChestText);
    b.Action("BuyCreaturesChest", this, &StoreCreaturesChest::BuyCreaturesChest);
}

void StoreCreaturesChest::OnStart() {
    priceText->SetText(std::to_string(CreatureChestPrice));
    // One second of rest and half a second of shaking, repeated for good: a shake begins every 1.5
    // seconds.
    Tween::Sequence(this)
        .AppendInterval(secondsBetweenShakes)
        .Append(Tween::PunchRotation(chestTransfrorm, shakeDegrees, shakeSeconds, shakesPerSecond))
        .Loops(Tween::forever);
}

void StoreCreaturesChest::OnUpdate() {
    const auto timer = RunningTimer();
    creaturesChestFreeButton->SetActive(!timer);
    creaturesChestBuyButton->SetActive(timer != nullptr);
    if (timer) {
        const double secondsLeft = TimeController::Instance().GetTimeLeft(timer);
        timeChestText->SetText(GameHelper::GetTimeStringLikeTimer(secondsLeft, true, true, true));
    }
}

void StoreCreaturesChest::BuyCreaturesChest() {
    // This component must sit somewhere beneath a StoreDiamondPopup, since the result is
    // dereferenced at once.
    StoreDiamondPopup& store = *node->GetInParents<StoreDiamondPopup>();
    if (store.IsClosing())
        return;
    // Room is checked before payment, so that neither the free turn nor diamonds are spent on
    // creatures that have nowhere to go.
    if (const auto fullRegion = CreatureChestController::FullRegionFor(true)) {
        PopupSystem::Instance().OpenPopup<NoRoomPopup>()->Init(Sprite("field/chest_closed"), *fullRegion);
        return store.Close();
    }
    if (!Pay(store))
        return;
    ++PlayerData::DataStatistic().PlayerStatisticData().ValueOfBoughtCreaturesChestInStore;
    CreatureChestController::Instance()->CreateCreaturesExperiment(CreatureChestController::usualCount);
    // Saved after the payment, the counters and the creatures are all in place, so that one save
    // holds the whole purchase.
    PlayerData::Save();
    store.Close();
    CreatureChestPopup::Open();
}

// With the free turn, or else with diamonds.
bool StoreCreaturesChest::Pay(StoreDiamondPopup& store) {
    PlayerStatisticData& statistics = PlayerData::DataStatistic().PlayerStatisticData();
    // The timer is asked again at the press, whichever button was showing: if it ran out after the
    // last update, the chest is still free.
    if (!RunningTimer()) {
        ++statistics.CountUseFreeCreatureChest;
        RemoteUpgradeBalanceHelper::ApplyNewDelayFreeChest();
        return true;
    }
    if (!DiamondPayment::PayFrom(CreatureChestPrice, store))
        return false;
    // Reached only once the diamonds are taken, so a refused payment leaves both counters as they
    // were. A paid chest adds 15 to each.
    statistics.NumberOfCrystallsIsConvertedToLootbox += CreatureChestPrice;
    statistics.NumberOfCrystallsIsConvertedToLootboxDaily += CreatureChestPrice;
    return true;
}
