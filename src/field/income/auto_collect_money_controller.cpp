/*
 * Works out how long and at what rate planets with the auto-collect upgrade earned during an
 * absence, and puts the result into the money boxes. FillMoneyBoxes goes through the currencies,
 * limits the time to the room left in each box, and has CountMoneyInMoneyBox add up the planets
 * that share the currency. The doublings come from the Absence record, which holds what was left
 * of them when the player went, and not from the running timers.
 */
#include "field/income/auto_collect_money_controller.h"

#include <set>

#include "field/currency_change_controller.h"
#include "field/income/absence.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"

namespace {

constexpr float secondsPerHour = 3600;

int NumberOfPlanets() {
    return PlayerData::DataPlanets().GetNumberOfPlanets();
}

// Planets are walked by index, while the tables and the boxes are asked by id; this leads from one
// to the other.
int IdAt(int indexPlanet) {
    return PlayerData::DataPlanets().GetPlanetByIndex(indexPlanet)->GetIdPlanet();
}

TypeCoins CurrencyOf(int idPlanet) {
    return PlanetsDB::Current().GetPlanetByID(idPlanet).PlanetCurrency;
}

Ref<ImprovementDataItemWrapper> UpgradeAt(int indexPlanet) {
    PlanetProgressDataWrapper& progress = PlayerData::DataPlanets().GetPlanetByIndex(indexPlanet)->PlanetProgressData();
    return progress.PlanetImprovementsData().GetImprovementData(TypeImprovement::AutoCollectCoins);
}

} // namespace

bool AutoCollectMoneyController::IsMoneyBoxAvailable() {
    for (int index = 0; index < NumberOfPlanets(); ++index) {
        if (UpgradeAt(index)->IsBoughtForUsing())
            return true;
    }
    return false;
}

double AutoCollectMoneyController::GetFullTime(int indexPlanet) {
    const Ref<ImprovementDataItemWrapper> upgrade = UpgradeAt(indexPlanet);
    // A table value of 2 hours gives 7200 seconds. An upgrade without a value gives 0, the same as
    // one not bought.
    return upgrade->IsBoughtForUsing() ? upgrade->TableValue().value_or(0) * secondsPerHour : 0;
}

double AutoCollectMoneyController::GetMaxFullTime(TypeCoins currency) {
    // Stays 0 when no planet of the currency has the upgrade; callers read that as a box without
    // capacity.
    double longest = 0;
    for (int index = 0; index < NumberOfPlanets(); ++index) {
        if (CurrencyOf(IdAt(index)) == currency)
            longest = std::max(longest, GetFullTime(index));
    }
    return longest;
}

bool AutoCollectMoneyController::IsMoneyBoxFull() {
    const Ref<MoneyBoxDataWrapper> box = PlayerData::DataResources().MoneyBox();
    const double capacity = GetMaxFullTime(box->TypeCoins());
    // Without the first condition, a box with no capacity and no working time would pass as full,
    // since 0 >= 0.
    return capacity > 0 && box->GetTimeOfWorkingMoneyBox() >= capacity;
}

void AutoCollectMoneyController::FillMoneyBoxes(const Absence& absence) {
    std::set<TypeCoins> filled;
    for (int index = 0; index < NumberOfPlanets(); ++index) {
        const int idPlanet = IdAt(index);
        // Planets of one currency share a box, so the first of them stands for the rest. Going on
        // for the others could add the same absence to that box again.
        if (!filled.insert(CurrencyOf(idPlanet)).second)
            continue;
        const Ref<MoneyBoxDataWrapper> box = PlayerData::DataResources().GetMoneyBox(idPlanet);
        // Read before any time is added. It is 0 for a full box and may be negative if the box has
        // worked longer than the present capacity; the check on span skips both.
        const double room = GetMaxFullTime(box->TypeCoins()) - box->GetTimeOfWorkingMoneyBox();
        // A box that can work 7200 seconds and has worked 6000 has room for 1200, so an absence of
        // 3600 adds just 1200.
        if (const double span = std::min(room, absence.seconds); span > 0) {
            box->AddTimeOfWorking(span);
            box->AddCoins(CountMoneyInMoneyBox(idPlanet, absence, span));
        }
    }
}

double AutoCollectMoneyController::CountMoneyInMoneyBox(int idPlanet, const Absence& absence, double span) {
    double coins = 0;
    for (int index = 0; index < NumberOfPlanets(); ++index) {
        // Each planet is held to its own full time, though the box follows the longest. For a span
        // of 5400, a planet that earns for 3600 seconds is paid for 3600, and one that earns for
        // 7200 is paid for 5400.
        if (CurrencyOf(IdAt(index)) == CurrencyOf(idPlanet))
            coins += CountMoneyInMoneyBoxOfPlanet(index, absence, std::min(GetFullTime(index), span));
    }
    return coins;
}

double AutoCollectMoneyController::CountMoneyInMoneyBoxOfPlanet(int indexPlanet, const Absence& absence, double span) {
    if (!UpgradeAt(indexPlanet)->IsBoughtForUsing())
        return 0;
    // Both doublings began before the absence did, so the shorter lies within the longer.
    const int byReward = GetSecondsOfX2CoinsRewardAbilityWhenPlayerWasAbsence(absence, span);
    const int byChest = GetSecondsOfX2CoinsStrangeChestWhenPlayerWasAbsence(absence, span);
    const double both = std::min(byReward, byChest);
    const double either = std::max(byReward, byChest);
    // Splits the span into seconds under both doublings, under one and under none. With a span of
    // 100, 30 by reward and 50 by chest, that is 4 * 30 + 2 * 20 + 50 = 210 paid seconds.
    const double paidSeconds = 4 * both + 2 * (either - both) + (span - either);
    // The doublings are already in paidSeconds; a rate that held them too would count them twice.
    return paidSeconds *
           PlayerData::DataResources().CoinsPerSecond().GetCoinsPerSecondInPlanetWithoutBonus(indexPlanet);
}

int AutoCollectMoneyController::GetSecondsOfX2CoinsRewardAbilityWhenPlayerWasAbsence(const Absence& absence,
                                                                                     double span) {
    const auto left = absence.doubleCoinsLeft.find(CurrencyChangeController::Currency());
    return left == absence.doubleCoinsLeft.end() ? 0 : ToInt(std::min(left->second, span));
}

int AutoCollectMoneyController::GetSecondsOfX2CoinsStrangeChestWhenPlayerWasAbsence(const Absence& absence,
                                                                                    double span) {
    // The time left is 0 in an absence that found no such timer running, and then nothing is
    // doubled.
    return ToInt(std::min(absence.strangeChestLeft, span));
}

int AutoCollectMoneyController::GetSecondsOfX2CoinsBoostWhenPlayerWasAbsence(const Absence& absence, double span) {
    return ToInt(std::min(absence.boosterLeft, span));
}
