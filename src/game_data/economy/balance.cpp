/*
 * Works out what creatures earn and what creatures, planets and upgrades cost. Under the classic
 * balance, a planet's figures are scaled by an estimate of what a full earlier planet earns; the
 * estimates are kept in `estimates`, made at first need and dropped by Reset. While the remote
 * balance runs, planets other than event rewards follow growth curves from their own table rows
 * instead. GetOptimalCreatureId builds on these prices to pick the creature to offer, with a
 * separate rule for each balance.
 */
#include "game_data/economy/balance.h"

#include "engine/core/run_statics.h"
#include "experiments/monetization/featuring_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/tables/improvements_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/constants.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"

namespace {

constexpr double basePrice = 560; // Of creature 0 on the first planet, under the classic balance.
constexpr double planetPriceInSeconds = 3600;
constexpr int diamondsPerPlanet = 3;
constexpr int purchasesPerExtraDiamond = 10;
constexpr int perRegion = Constants::CreaturesInEachRegion;

// By planet id; empty until first needed.
std::vector<double> estimates;

const PlanetData& Planet(int idPlanet) {
    return PlanetsDB::Current().GetPlanetByID(idPlanet);
}

// What a planet's incomes and prices are multiplied by under the classic balance.
double ScaleOf(int idPlanet) {
    // CalculateBalance comes back here while it fills the list. That does not start it again,
    // because the first planet's estimate needs no scale and is already in the list by then.
    if (estimates.empty())
        Balance::CalculateBalance();
    return estimates.at(idPlanet);
}

bool HasOwnCurves(const PlanetData& planet) {
    return RemoteUpgradeBalanceHelper::IsExperimentActive() && !planet.IsEventRewardPlanet;
}

// Steps below zero count as none. A start of 100 with a factor of 2 gives 800 after 3 steps.
double Grown(double start, double factor, int steps) {
    return start * std::pow(factor, std::max(steps, 0));
}

// The count is taken from the current planet, so `idPlanet` must be that planet's id, as it is for
// both choices below.
double NextPrice(int idPlanet, int idCat) {
    return Balance::GetCreaturePrice(idPlanet, idCat, Balance::GetBoughtTimes(idCat));
}

// A creature is worth buying when it costs less than the lower ones that would merge into it. The store's highest is
// left out, since it sells for diamonds only.
int ClassicChoice(int idPlanet, int creaturesInStore) {
    const double growth = Planet(idPlanet).BaseBoughtCoef;
    int best = 0;
    for (int id = 1; id < creaturesInStore - 1; ++id) {
        // Two creatures merge into the next, so `needed` is how many of `best` make one of `id`,
        // and the fraction sums their rising prices. With a growth of 1.1 and two levels between,
        // 4 are needed, and they cost 4.641 times the next price of `best`.
        const double needed = std::exp2(id - best);
        if (NextPrice(idPlanet, id) < NextPrice(idPlanet, best) * (1 - std::pow(growth, needed)) / (1 - growth))
            best = id;
    }
    return best;
}

// Looks at the region on show, or at the store's top seven when that region reaches past them.
OptimalCreature RemoteChoice(int maxCreature, int idPlanet, PlanetItemWrapper& planet) {
    const int region = planet.GetIdCurrentRegion();
    // Also true when the region ends exactly at `maxCreature`, as its last id is one below the
    // product.
    const bool atTheTop = (region + 1) * perRegion > maxCreature;
    const int top = atTheTop ? maxCreature : (region + 1) * perRegion - 1;
    const int bottom = atTheTop ? std::max(0, maxCreature - perRegion) : region * perRegion;

    const auto price = [&](int id) { return NextPrice(idPlanet, id); };
    // The cost of a top creature made from this one alone, at an unchanging price: three levels
    // below the top takes 8, so a price of 100 counts as 800.
    const auto priceToReachTop = [&](int id) { return price(id) * std::exp2(top - id); };
    int cheapest = top;
    int best = top;
    // Runs downwards with strict comparisons, so the higher creature wins a tie.
    for (int id = top - 1; id >= bottom; --id) {
        if (price(id) < price(cheapest))
            cheapest = id;
        if (priceToReachTop(id) < priceToReachTop(best))
            best = id;
    }

    // Nothing is called the best in a region that the player has long left behind.
    const int regionsAhead = planet.PlanetProgressData().GetNumberOpenedRegions() - region - 1;
    // With 5 regions opened and region 2 on show, 2 lie ahead, so the cheapest is offered without
    // the mark.
    if (FeaturingHelper::IsExperimentActive() && regionsAhead >= 2)
        return {cheapest, false};
    // The best is offered only when there are coins for it. Otherwise the cheapest is, and it
    // carries the mark only if it is the same creature.
    if (PlayerData::DataResources().IsEnoughtMoneyForRemove(price(best), TypeMoney::Coin))
        return {best, true};
    return {cheapest, cheapest == best};
}

} // namespace

double Balance::GetCreatureIncome(int idPlanet, int idCat) {
    return ScaleCreatureIncome(idPlanet, CreaturesDB::GetCreatureInfo(idCat).CoinPerSecond, idCat);
}

double Balance::GetCreatureIncomeWithCPSBonus(int idPlanet, int idCat) {
    const double income = GetCreatureIncome(idPlanet, idCat);
    const auto planet = PlayerData::DataPlanets().GetPlanet(idPlanet);
    if (!planet)
        return income;
    const auto& upgrade =
        *planet->PlanetProgressData().PlanetImprovementsData().GetImprovementData(TypeImprovement::XCPS);
    const ImprovementLevelInfo* level = ImprovementsDB::GetImprovementLevelInfo(TypeImprovement::XCPS, upgrade.Level());
    // The bonus counts only for an upgrade that is bought, active and at a level that the table
    // knows.
    return level && upgrade.IsBoughtForUsing() && upgrade.IsActive() ? income * level->Value : income;
}

double Balance::ScaleCreatureIncome(int idPlanet, double income, int idCat) {
    const PlanetData& planet = Planet(idPlanet);
    // On a planet with its own curves, the `income` passed in is ignored and only the creature's
    // id matters.
    return HasOwnCurves(planet) ? Grown(planet.StartCPS, planet.CPSMultiplier, idCat) : ScaleOf(idPlanet) * income;
}

double Balance::EstimatePlanetIncome(int idPlanet) {
    if (idPlanet == 0)
        return 1;
    // A full planet has its top creature, and four regions filled with their highest.
    constexpr int lastPlanetInARow = 4;
    // The main planet that follows planet 4 builds on planet 4, even if other ids lie between
    // them. The rest build on the id just below.
    const int previous =
        idPlanet == GameHelper::GetNextMainPlanetId(lastPlanetInARow) ? lastPlanetInARow : idPlanet - 1;
    const int top = CreaturesDB::GetMaxCreature(TypeRace::Simple);
    double highest = 0;
    // Steps through the last id of each region below the top creature.
    for (int id = perRegion - 1; id < top; id += perRegion)
        highest += GetCreatureIncome(previous, id);
    // These incomes already carry the earlier planet's scale, so the estimates compound from
    // planet to planet.
    return GetCreatureIncome(previous, top) + Constants::MaxNumberOfObjectsInRegion * highest;
}

double Balance::GetCreaturePrice(int idPlanet, int idCat, int countBought) {
    const PlanetData& planet = Planet(idPlanet);
    const double start = HasOwnCurves(planet) ? planet.StartCRPrice : idPlanet == 0 ? basePrice : ScaleOf(idPlanet);
    // Grows once by the creature's id and once by the purchases: a start of 560 with factors of 2
    // and 1.1 gives creature 3, bought twice, a price of 560 * 8 * 1.21 = 5420.8.
    return Grown(Grown(start, planet.IdCatPriceFacor, idCat), planet.BaseBoughtCoef, countBought);
}

int Balance::GetCreatureCrystalPrice(int idPlanet, int idCat, int countBought) {
    const int base = CreaturesDB::GetCreatureInfo(idCat).PriceDiamond;
    // The division drops the remainder, so 25 purchases on planet 2 add 6 + 2 diamonds to the
    // base.
    return base + diamondsPerPlanet * idPlanet + countBought / purchasesPerExtraDiamond;
}

double Balance::GetPlanetPrice(int idPlanet) {
    if (idPlanet == 0)
        return 0;
    // Only the experiment counts here, so event reward planets take the price in their row as
    // well.
    if (RemoteUpgradeBalanceHelper::IsExperimentActive())
        return Planet(idPlanet).PlanetPrice;
    // The scale is an income per second, which makes the price an hour of it.
    return RoundPrice(ScaleOf(idPlanet) * planetPriceInSeconds);
}

double Balance::GetUpgradePrice(int idPlanet, const ImprovementLevelInfo& upgradeInfo, TypeImprovement type,
                                int level) {
    const PlanetData& planet = Planet(idPlanet);
    const bool remote = RemoteUpgradeBalanceHelper::IsExperimentActive();
    // These prices stand in the table as they are to be paid, and are neither scaled nor rounded.
    if (upgradeInfo.TypeMoney != TypeMoney::Coin || planet.IsEventRewardPlanet || (!remote && idPlanet == 0))
        return upgradeInfo.Price;
    if (remote && type == TypeImprovement::ClickUpgrade)
        return Grown(planet.ClickUpgradeStartPrice, planet.ClickUpgradePriceMultipl, level);
    if (remote && type == TypeImprovement::XCPS)
        return Grown(planet.CPSUpgradeStartPrice, planet.CPSUpgradePriceMultipl, level);
    // Scaled by how much dearer creature 0 is here than on the first planet, so that an upgrade
    // stays worth about as many of them.
    return RoundPrice(upgradeInfo.Price * GetCreaturePrice(idPlanet, 0, 0) / GetCreaturePrice(0, 0, 0));
}

double Balance::RoundPrice(double price) {
    // Zero, negative and infinite prices have no usable logarithm, so they pass through unchanged.
    if (price <= 0 || !std::isfinite(price))
        return price;
    const int exponent = ToInt(std::log10(price));
    // The exponent goes down to a multiple of three, so larger prices are rounded to whole
    // thousands, millions and so on: 45,678 has a unit of 1,000 and becomes 46,000.
    const double unit = std::pow(10.0, exponent - exponent % 3);
    return std::nearbyint(price / unit) * unit;
}

OptimalCreature Balance::GetOptimalCreatureId() {
    PlanetItemWrapper& planet = *PlayerData::DataPlanets().GetCurrentPlanet();
    const int creaturesInStore = planet.PlanetProgressData().GetNumberAvailableCreaturesInStore();
    if (RemoteUpgradeBalanceHelper::IsExperimentActive())
        return RemoteChoice(creaturesInStore - 1, planet.GetIdPlanet(), planet);
    // The classic rule never marks its choice as the best.
    return {ClassicChoice(planet.GetIdPlanet(), creaturesInStore), false};
}

int Balance::GetBoughtTimes(int idCat) {
    // Only purchases for coins count, so those for diamonds do not raise the coin price.
    return PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().GetCountOfBoughtCreature(idCat,
                                                                                                       TypeMoney::Coin);
}

void Balance::CalculateBalance() {
    // Reward planets get an entry too, which keeps each position in the list equal to a planet's
    // id.
    estimates.clear();
    // In the order of their ids, since each estimate builds on an earlier one.
    for (const PlanetData& planet : PlanetsDB::Current().All())
        estimates.push_back(planet.IsEventRewardPlanet ? 1 : EstimatePlanetIncome(planet.Id));
}

void Balance::Reset() {
    estimates.clear();
}
// An emptied list makes the next run calculate its estimates anew.
FORGOTTEN_WITH_THE_RUN(Balance::Reset);
