/*
 * Works out the passive income of the owned planets and serves it with bonuses.
 * CalculateCoinsPerSecond adds up creature incomes, applies the planet's upgrade and fills two
 * caches, one by planet and one by currency. The readers multiply a cached figure by factors
 * fetched at that moment. A change of creatures or upgrades therefore shows only after another
 * calculation, while a timer or booster shows at once.
 */
#include "player_data/wrappers/coins_per_second.h"

#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/currency_change_controller.h"
#include "game_data/economy/balance.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/clock/timer_object.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/boosters/boosters_controller.h"
#include "store/boosters/strange_chest_controller.h"

namespace {

constexpr double bonusPerSuperCreature = 0.1;
// Levels add up and do not compound: level 2 gives 1 + 1.1 * 2 = 3.2, and ten friends raise that
// to 3.3.
constexpr double bonusPerUniverseLevel = 1.1;
constexpr double bonusPerFriend = 0.01;
// A reward planet earns nothing before its first visit, unless it has more than its starting creature would make.
constexpr double leastIncomeOfUnseenPlanet = 2;

// The super creature has the last id of the universe. The loop stops before it, because its number
// comes from the progress data and not from the counts on the field.
double IncomeOfCreatures(PlanetItemWrapper& planet) {
    const int idPlanet = planet.GetIdPlanet();
    const int idSuperCreature = CreaturesDB::GetCountCreaturesInUniverse() - 1;

    double income = 0;
    for (int id = 0; id < idSuperCreature; ++id) {
        if (const int count = planet.PlanetResourceData().GetCountCreaturesById(id))
            income += Balance::GetCreatureIncome(idPlanet, id) * count;
    }
    // The super creature leaves the field, and each one made is remembered as an entry of the last region.
    if (const int count =
            planet.PlanetProgressData().GetNumberOpenedCreaturesInRegion(Constants::MaxNumberOfRegion - 1))
        income += (count * bonusPerSuperCreature + 1) * Balance::GetCreatureIncome(idPlanet, idSuperCreature);
    return income;
}

// Gives the neutral factor 1 for a null planet, an inactive experiment, an upgrade that is not
// both bought and active, or a missing table value, so callers can multiply without checking.
float UpgradeFactor(PlanetItemWrapper* planet, TypeImprovement type) {
    if (!planet || !RemoteUpgradeBalanceHelper::IsExperimentActive())
        return 1;
    const auto upgrade = planet->PlanetProgressData().PlanetImprovementsData().GetImprovementData(type);
    return upgrade->IsBoughtForUsing() && upgrade->IsActive() ? upgrade->TableValue().value_or(1) : 1;
}

} // namespace

void CoinsPerSecond::CalculateCoinsPerSecond(bool withAction) {
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    // Cells follow the order of the owned planets, not planet ids, so OfPlanet takes the same
    // index.
    coinsPerSecondByPlanets.resize(planets.GetNumberOfPlanets());
    // The totals are built with += below, so they must start from 0 each time.
    cpsByCurrency.fill(0);

    for (int index = 0; index < planets.GetNumberOfPlanets(); ++index) {
        const Ref<PlanetItemWrapper> planet = planets.GetPlanetByIndex(index);
        const double income = IncomeOfCreatures(*planet) * GetBonusAllRegion(planet);
        // The test uses the income before rounding: on an unseen planet 1.5 is left out, although
        // it would round up to 2.
        if (income < leastIncomeOfUnseenPlanet && !planet->PlanetProgressData().FirstSeenPlanet())
            continue;
        const TypeCoins currency = PlanetsDB::Current().GetPlanetByID(planet->GetIdPlanet()).PlanetCurrency;
        // Each planet is rounded up by itself, so a currency's total is a sum of whole numbers:
        // 2.1 and 3.2 give 3 + 4 = 7, not 6.
        coinsPerSecondByPlanets[index] = std::ceil(income);
        cpsByCurrency.at(static_cast<size_t>(currency)) += std::ceil(income);
    }
    // Without the event the caches are still renewed, but listeners are not told.
    if (withAction)
        CoinsPerSecondChangedEvent.Raise();
}

double CoinsPerSecond::OfCurrencyOnShow() const {
    return cpsByCurrency.at(static_cast<size_t>(CurrencyChangeController::Currency()));
}

// A planet that is newer than the last calculation earns nothing yet.
double CoinsPerSecond::OfPlanet(int indexPlanet) const {
    const bool isKnown = indexPlanet >= 0 && indexPlanet < std::ssize(coinsPerSecondByPlanets);
    return isKnown ? coinsPerSecondByPlanets[indexPlanet] : 0;
}

CoinsPerSecond::operator double() const {
    return OfCurrencyOnShow() * GetFullBonusFactor();
}

double CoinsPerSecond::GetCPSforCurrency(int currency) const {
    // A currency outside the array throws, whereas an unknown planet index reads as 0.
    return cpsByCurrency.at(currency) * GetFullBonusFactor();
}

double CoinsPerSecond::operator[](int indexPlanet) const {
    return OfPlanet(indexPlanet) * GetFullBonusFactor();
}

double CoinsPerSecond::GetCoinsPerSecondWithoutBonus() const {
    return OfCurrencyOnShow() * GetGeneralBonusFactor();
}

double CoinsPerSecond::GetCoinsPerSecondInPlanetWithoutBonus(int indexPlanet) const {
    return OfPlanet(indexPlanet) * GetGeneralBonusFactor();
}

float CoinsPerSecond::GetBonusAllRegion(PlanetItemWrapper* planet) {
    return UpgradeFactor(planet, TypeImprovement::XCPS);
}

float CoinsPerSecond::GetRegionBonus(int idCreature) {
    // Dividing the id by the region size gives the steps to go from XCPSRegion1, which needs the
    // four region upgrades to be consecutive in the enum. Ids past the fourth region get the
    // factor 1.
    const auto type = static_cast<TypeImprovement>(static_cast<int>(TypeImprovement::XCPSRegion1) +
                                                   idCreature / Constants::CreaturesInEachRegion);
    return type <= TypeImprovement::XCPSRegion4 ? UpgradeFactor(PlayerData::DataPlanets().GetCurrentPlanet(), type) : 1;
}

double CoinsPerSecond::GetGeneralBonusFactor() {
    return 1 + bonusPerUniverseLevel * PlayerData::DataProgress().GetLevelUniversity() +
           bonusPerFriend * PlayerData::DataResources().GetNumberOfFriends();
}

double CoinsPerSecond::GetTempBonusFactor() {
    const std::shared_ptr<TimerObject> doubleCoins = GameHelper::Get2xTimer();
    const int booster = BoostersController::IsBoosterActive(TypeBooster::Money2xTimer) ? 2 : 1;
    // The timer and the booster multiply: both running give 4, either alone 2, neither 1. A null
    // timer counts as not running.
    return doubleCoins && !doubleCoins->IsDone() ? 2 * booster : booster;
}

double CoinsPerSecond::GetStrangeChestBonusFactor() {
    return StrangeChestController::IsActiveX2Coins() ? 2 : 1;
}

double CoinsPerSecond::GetFullBonusFactor() {
    const double factor = GetGeneralBonusFactor() * GetTempBonusFactor();
    // The strange chest does not count on an event's reward planet. With a general factor of 3.2,
    // a temporary one of 4 and an active chest, the result is 12.8 there and 25.6 elsewhere.
    return GameHelper::IsOnEventRewardPlanet() ? factor : factor * GetStrangeChestBonusFactor();
}
