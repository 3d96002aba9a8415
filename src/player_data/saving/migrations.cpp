/*
 * Moves progress from before planets into a first planet, and works out what the owned upgrades
 * have cost. The first migration empties most old lists as it takes them and is skipped once a
 * planet exists. The second reads the upgrades from the planets, so it must run after the first:
 * on an empty planet list it would add nothing and still mark the totals as calculated. The
 * helpers change the records they are given in place, and the order of their steps matters.
 */
#include "player_data/saving/migrations.h"

#include "engine/core/names.h"
#include "game_data/tables/improvements_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/money.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/planet_improvements_data_wrapper.h"

namespace {

using Improvements = std::vector<std::shared_ptr<ImprovementData>>;

// More than the shop waits for before it lists an upgrade.
constexpr int enoughMerges = 4;
// Caps the new collection at creature ids 0 to 24.
constexpr size_t creaturesBeforePlanets = 25;
// The regions that the first and the second choice of evolution lead into.
constexpr size_t firstWayRegion = 2;
// Indexes into the region list count from 0, so this is the fourth region.
constexpr size_t secondWayRegion = 3;

// Gives the first entry of that type, or null. The comparison is on int because ImprovementData
// keeps its type as a plain number.
std::shared_ptr<ImprovementData> Find(const Improvements& improvements, TypeImprovement type) {
    const auto found = std::ranges::find(improvements, static_cast<int>(type), &ImprovementData::id);
    return found == improvements.end() ? nullptr : *found;
}

std::vector<CreatureShopInfoData> TakeShopRows(PlayerProgressData& progress) {
    // Must be read before the clear below, which would make the sizes differ for any player with
    // purchases.
    const bool wereCountsKept = progress.CountOfBoughtCats.size() == progress.CountOfBoughtCatsForMoney.size();
    progress.CountOfBoughtCats.clear();

    std::vector<CreatureShopInfoData> rows;
    // The rows keep their order, because a row's index is the creature's id. With lists of equal
    // length, 2 purchases for coins and an unset flag give a shown row; with lengths 3 and 5 the
    // flag stays unset.
    for (const CountBoughtCats& old : std::exchange(progress.CountOfBoughtCatsForMoney, {})) {
        const bool wasBought = old.ForCoins != 0 || old.ForDiamonds != 0;
        rows.push_back({old.ForCoins, old.ForDiamonds, old.IsShowedInStore || (wereCountsKept && wasBought)});
    }
    return rows;
}

// The steps build on one another: a level above 0 makes the upgrade accessible and purchased,
// which then earns the merges and the shown flag. Level 3, not accessible and with 0 merges, ends
// accessible, shown and with 4 merges. The merges are added on each call, so call it once per
// upgrade.
void KeepUnlocked(ImprovementData& improvement) {
    if (improvement.level > 0 && !improvement.IsAccessible)
        improvement.IsBoughtForUsing = improvement.IsAccessible = improvement.WasTheFirstPurchase = true;
    if (improvement.IsAccessible)
        improvement.mergesBeforeActivating += enoughMerges;
    if (improvement.WasTheFirstPurchase)
        improvement.IsShowed = true;
}

Improvements TakeImprovements(PlayerProgressData& progress) {
    Improvements improvements = std::exchange(progress.improvements, {});
    for (const TypeImprovement type : EnumValues<TypeImprovement>()) {
        if (!Find(improvements, type))
            improvements.push_back(std::make_shared<ImprovementData>(type));
        // Searched again because the entry may have just been added; by now it cannot be null.
        KeepUnlocked(*Find(improvements, type));
    }

    // Every player has this one from the start.
    const auto capsuleTime = Find(improvements, TypeImprovement::CreatingCapsuleTime);
    capsuleTime->IsBoughtForUsing = true;
    // Tested after the loop, so that an upgrade which already passes does not get the extra merges
    // twice.
    if (!ImprovementDataItemWrapper(capsuleTime).IsAccessibleAndEnoughtMerges())
        capsuleTime->mergesBeforeActivating += enoughMerges;
    return improvements;
}

std::vector<RegionInfo> TakeRegions(PlayerProgressData& progress) {
    progress.IsRegionsShowingFixed = true;
    std::vector<RegionInfo> regions = std::exchange(progress.OpenedCatsInRegion, {});
    // A save without regions still gets one region with one creature, as a new planet has.
    if (regions.empty())
        regions.emplace_back().OpenedCats.emplace_back();
    for (RegionInfo& region : regions) {
        region.IsShowedForPlayer = true;
        // A copy, so the old list stays in the region as well.
        region.OpenedCreatures = region.OpenedCats;
    }
    return regions;
}

// Rebuilds the collection from the number of opened creatures alone, taking their ids to run from
// 0 without gaps. Regions with 10 and 4 creatures give ids 0 to 13; 10, 10 and 8 make 28, cut to
// ids 0 to 24. Each entry is Simple with its reward still to be taken.
void StartCollection(PlayerProgressData& progress, const std::vector<RegionInfo>& regions) {
    size_t opened = 0;
    for (const RegionInfo& region : regions)
        opened += region.OpenedCreatures.size();

    progress.OpenedRaceCats.clear();
    progress.CreatureCollectionList.clear();
    for (size_t id = 0; id < std::min(opened, creaturesBeforePlanets); ++id)
        progress.CreatureCollectionList.push_back(std::make_shared<CreatureCollectionItem>(id, TypeRace::Simple, true));
}

void MoveProgress(PlayerProgressData& progress, PlanetProgressData& planet) {
    planet.CreatureShopInfoDatas = TakeShopRows(progress);
    planet.Improvements = TakeImprovements(progress);
    planet.OpenedRegions = TakeRegions(progress);
    planet.MergeCount = progress.MergeCount;
    // Has to follow TakeRegions, which fills the OpenedCreatures lists that are counted here.
    StartCollection(progress, planet.OpenedRegions);

    // The size is tested first, so a short list is never indexed past its end. A region that
    // exists but holds no creature is not reached: with creatures in regions 0 to 2 only, the
    // first choice is made and the second is not.
    const auto isReached = [&regions = planet.OpenedRegions](size_t region) {
        return region < regions.size() && !regions[region].OpenedCreatures.empty();
    };
    planet.IsChoosedWayOfEvolution = isReached(firstWayRegion);
    planet.HasChoosenSecondWayOfEvolution = isReached(secondWayRegion);
    // There was only one second way then.
    planet.ActualRace = isReached(secondWayRegion) ? TypeRace::Biomass : progress.ActualRace;
}

void MoveField(PlayerResourcesData& resources, PlanetResourceData& planet) {
    planet.Capsules = std::exchange(resources.Capsules, {});
    planet.StoreBoxes = std::exchange(resources.StoreBoxes, {});
    // Cats are rebuilt one by one because the planet stores another type; the unique id is not a
    // constructor argument and is carried over separately.
    for (const CatItem& cat : std::exchange(resources.Cats, {})) {
        auto creature = std::make_shared<CreatureItem>(cat.Id, cat.IdRegion, cat.Position, cat.IsShowedLight, false);
        creature->UniqueId = cat.UniqueId;
        planet.Cretures.push_back(std::move(creature));
    }
}

// The currency of a planet's coins; none for a planet that the table does not know.
std::optional<TypeCoins> CurrencyOf(const PlanetItem& planet) {
    const PlanetsDB& table = PlanetsDB::Current();
    // Ids from 0 to one below the number of planets are looked up; others never reach the table.
    if (planet.IdPlanet < 0 || planet.IdPlanet >= table.GetNumberOfPlanets())
        return std::nullopt;
    return table.GetPlanetByID(planet.IdPlanet).PlanetCurrency;
}

// Coins count in their currency too, so that a refund pays each back in its own.
void AddCostOfLevels(const ImprovementDBItem& row, int level, std::optional<TypeCoins> currency,
                     SpendedResourcesForUpgrades& spent) {
    // Adds the prices of levels already bought, from the first one up. Level 3 with coin prices
    // 10, 20 and 30 adds 60. A level beyond the table adds only the listed prices, and level 0
    // adds none.
    for (int index = 0; index < level && index < std::ssize(row.InfoLevels); ++index) {
        const ImprovementLevelInfo& info = row.InfoLevels[index];
        if (info.TypeMoney == TypeMoney::Diamond) {
            spent.SpendDiamondsForUpgrades += ToInt<uint64_t>(info.Price);
        } else if (info.TypeMoney == TypeMoney::Coin) {
            // The total grows even when the currency is unknown, so it can exceed the sum of the
            // list below.
            spent.SpendMoneyForUpgrades += info.Price;
            if (currency) {
                // Does nothing once the list has its full size; before that, it fills the missing
                // currencies with zeros so that the index is valid.
                spent.SpendCoinsForUpgrades.resize(numberOfCurrencies);
                spent.SpendCoinsForUpgrades.at(static_cast<size_t>(*currency)) += info.Price;
            }
        }
    }
}

} // namespace

void MigratorToPlanetsFeature::Migrate(PlayerPlanetsData& planets, PlayerProgressData& progress,
                                       PlayerResourcesData& resources) {
    // An existing planet means the move is done; repeating it would add another planet with id 0.
    if (!planets.PlanetsList.empty())
        return;
    // The reference outlives the returned pointer because PlanetsList shares ownership. The
    // regions, shop rows and race set at creation are replaced below.
    PlanetItem& planet = *planets.CreateNewPlanetItem(0);
    MoveProgress(progress, planet.PlanetProgressData);
    MoveField(resources, planet.PlanetResourceData);
}

void MigratorToAndroidCloudSaveFeature::Migrate(PlayerResourcesData& resources, const PlayerPlanetsData& planets) {
    SpendedResourcesForUpgrades& spent = resources.SpendedResourcesForUpgrades;
    // The costs are added to whatever the totals hold, so a second pass would count each level
    // twice.
    if (spent.IsCalculated)
        return;
    for (const ImprovementDBItem& row : ImprovementsDB::GetAllImprovements()) {
        for (const auto& planet : planets.PlanetsList) {
            // A planet without an entry for this upgrade contributes nothing.
            if (const auto improvement = Find(planet->PlanetProgressData.Improvements, row.Type))
                AddCostOfLevels(row, improvement->level, CurrencyOf(*planet), spent);
        }
    }
    // Nothing is owed until a restore says so.
    spent.IsCalculated = spent.IsGivenBack = true;
}
