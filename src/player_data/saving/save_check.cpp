#include "player_data/saving/save_check.h"
#include "player_data/saving/save_mends.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/tables/improvements_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/records/history_save_data.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/planet_level_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/catalogue/goods.h"

#include <set>
#include <stdexcept>
#include <unordered_set>

namespace {

using SaveMends::Counted;
using SaveMends::Mended;

// Prizes land even on a full field, so a region may hold more than its room; but a field of ten times its room is past
// anything a play has made, and no longer plays.
constexpr size_t roomsOfCreaturesInARegion = 10;
constexpr size_t mostCreaturesInARegion = roomsOfCreaturesInARegion * Constants::MaxNumberOfObjectsInRegion;
// The largest whole number that a double holds exactly: the wallet counts diamonds in doubles.
constexpr uint64_t mostDiamonds = uint64_t{1} << 53;

// What the tables let a planet of a race hold: the creatures of the race's chain, in the regions that it spreads over.
struct Chain {
    explicit Chain(TypeRace race)
        : last(std::min(CreaturesDB::GetMaxCreature(race), CreaturesDB::GetCountCreaturesInUniverse() - 1)),
          regions(std::min(CreaturesDB::GetCreatureInfo(last).IdRegion + 1, Constants::MaxNumberOfRegion)) {}

    bool Has(int creature) const { return creature >= 0 && creature <= last; }
    bool HasRegion(int region) const { return region >= 0 && region < regions; }
    int CountIn(int region) const {
        const auto& creatures = CreaturesDB::GetAllCreatureInfos();
        return static_cast<int>(
            std::count_if(creatures.begin(), creatures.begin() + last + 1,
                          [region](const CreatureDBItem& each) { return each.IdRegion == region; }));
    }

    int last;
    int regions;
};

template <class... Args>
void Mended(const PlanetItem& planet, fmt::format_string<Args...> what, Args&&... args) {
    SaveMends::MendedIn(fmt::format(" on planet {}", planet.IdPlanet), what, std::forward<Args>(args)...);
}

bool IsRace(TypeRace race) {
    return race >= TypeRace::Simple && race <= TypeRace::Survivors;
}

// A reward planet keeps the race of its event, and a main planet grows one of the main races.
void MendRace(PlanetItem& planet, TypeRace ownRace) {
    TypeRace& race = planet.PlanetProgressData.ActualRace;
    const bool fits = RaceTree::IsEventRace(ownRace) ? race == ownRace : IsRace(race) && !RaceTree::IsEventRace(race);
    if (fits)
        return;
    Mended(planet, "its race {} is none that grows there, and it has its own, {}", static_cast<int>(race),
           EnumName(ownRace));
    race = ownRace;
}

// What lies on the field is of a creature: a creature itself, or a box that holds one.
template <class Item>
size_t DropUnknown(std::vector<std::shared_ptr<Item>>& items, int Item::*creature, const Chain& chain) {
    return std::erase_if(items, [&](const auto& item) { return !chain.Has((*item).*creature); });
}

// Play puts everything in the region of its creature.
template <class Item>
size_t PutInTheirRegions(std::vector<std::shared_ptr<Item>>& items, int Item::*creature, const Chain& chain) {
    size_t moved = 0;
    for (const auto& item : items) {
        if (!chain.HasRegion(item->IdRegion)) {
            item->IdRegion = CreaturesDB::GetCreatureInfo((*item).*creature).IdRegion;
            ++moved;
        }
    }
    return moved;
}

void MendField(PlanetItem& planet, const Chain& chain) {
    PlanetResourceData& field = planet.PlanetResourceData;
    if (const size_t dropped = DropUnknown(field.Cretures, &CreatureItem::Id, chain))
        Mended(planet, "dropped {} that the tables do not know", Counted(dropped, "creature", "creatures"));
    const size_t boxes = DropUnknown(field.StoreBoxes, &StoreBoxItem::IdCat, chain) +
                         DropUnknown(field.CreaturePackBoxes, &CreaturePackBoxElement::IdCat, chain);
    if (boxes > 0)
        Mended(planet, "dropped {} of creatures that the tables do not know", Counted(boxes, "box", "boxes"));

    const size_t moved = PutInTheirRegions(field.Cretures, &CreatureItem::Id, chain) +
                         PutInTheirRegions(field.StoreBoxes, &StoreBoxItem::IdCat, chain) +
                         PutInTheirRegions(field.CreaturePackBoxes, &CreaturePackBoxElement::IdCat, chain);
    if (moved > 0)
        Mended(planet, "moved {} out of the regions into their creatures' regions",
               Counted(moved, "creature or box", "creatures and boxes"));
}

// Of a crowded region, the creatures that earn the most stay.
void ThinCrowdedRegions(PlanetItem& planet, const Chain& chain) {
    std::vector<std::shared_ptr<CreatureItem>>& creatures = planet.PlanetResourceData.Cretures;
    for (int region = 0; region < chain.regions; ++region) {
        std::vector<const CreatureItem*> crowd;
        for (const auto& creature : creatures) {
            if (creature->IdRegion == region)
                crowd.push_back(creature.get());
        }
        if (crowd.size() <= mostCreaturesInARegion)
            continue;
        std::ranges::stable_sort(crowd, std::greater(), &CreatureItem::Id);
        const std::unordered_set<const CreatureItem*> dropped(
            crowd.begin() + static_cast<std::ptrdiff_t>(mostCreaturesInARegion), crowd.end());
        std::erase_if(creatures, [&dropped](const auto& creature) { return dropped.contains(creature.get()); });
        Mended(planet, "region {} held {} creatures, and kept the best {}", region, crowd.size(),
               mostCreaturesInARegion);
    }
}

// The list grows by one as each region opens.
void BoundRegions(PlanetItem& planet, const Chain& chain) {
    std::vector<RegionInfo>& opened = planet.PlanetProgressData.OpenedRegions;
    const auto regions = static_cast<size_t>(chain.regions);
    if (opened.size() <= regions)
        return;
    Mended(planet, "{} regions were listed as open, and the tables have {}", opened.size(), regions);
    opened.resize(regions);
}

// A region lists each of its creatures once, as it is discovered. Only the last one lists its top creature again for
// each that is made.
void BoundDiscoveries(PlanetItem& planet, const Chain& chain) {
    std::vector<RegionInfo>& opened = planet.PlanetProgressData.OpenedRegions;
    for (size_t region = 0; region + 1 < opened.size() && region + 1 < static_cast<size_t>(chain.regions); ++region) {
        std::vector<OpenedCreatureInfo>& discovered = opened[region].OpenedCreatures;
        const auto creatures = static_cast<size_t>(chain.CountIn(static_cast<int>(region)));
        if (discovered.size() <= creatures)
            continue;
        Mended(planet, "region {} listed {} creatures as discovered, and the tables have {}", region, discovered.size(),
               creatures);
        discovered.resize(creatures);
    }
}

// The bar is emptied by a level as soon as it is full, so it never holds more than the longest level of the table.
int MostMergesOfALevel() {
    int most = PlanetLevelDataWrapper::GetTargetForNewLevel();
    const int levels = ImprovementsDB::GetLevelsOfImprovement(TypeImprovement::MergeScale);
    for (int level = 0; level < levels; ++level)
        most =
            std::max(most, ToInt(ImprovementsDB::GetImprovementLevelInfo(TypeImprovement::MergeScale, level)->Value));
    return most;
}

// Before the level bar, a planet counted all of its merges, and its first bar is filled with them: a long game made
// some thousands, but never the merges of this many levels.
constexpr int mostLevelsOfAnOldGame = 1'000;

void BoundMerges(PlanetItem& planet) {
    PlanetProgressData& progress = planet.PlanetProgressData;
    const bool isOld = !progress.PlanetLevelData;
    int& merges = isOld ? progress.MergeCount : progress.PlanetLevelData->NumberOfMerges;
    const int most = MostMergesOfALevel() * (isOld ? mostLevelsOfAnOldGame : 1);
    if (merges >= 0 && merges <= most)
        return;
    Mended(planet, "the level bar's {} merges are brought within 0 to {}", merges, most);
    merges = std::clamp(merges, 0, most);
}

// The wrapper takes the boxes in currency order, by their place in the list.
void MatchMoneyBoxesToCurrencies(std::vector<std::shared_ptr<MoneyBoxData>>& boxes) {
    const auto isInItsPlace = [&boxes](size_t place) {
        return boxes[place]->TypeCoins == static_cast<TypeCoins>(place);
    };
    bool areInPlace = boxes.size() <= numberOfCurrencies;
    for (size_t place = 0; areInPlace && place < boxes.size(); ++place)
        areInPlace = isInItsPlace(place);
    if (areInPlace)
        return;

    std::vector<std::shared_ptr<MoneyBoxData>> matched;
    for (unsigned place = 0; place < numberOfCurrencies; ++place) {
        const auto currency = static_cast<TypeCoins>(place);
        const auto found = std::ranges::find(boxes, currency, &MoneyBoxData::TypeCoins);
        matched.push_back(found != boxes.end() ? *found : std::make_shared<MoneyBoxData>(currency));
    }
    Mended("{} are matched to the {} currencies", Counted(boxes.size(), "money box", "money boxes"),
           numberOfCurrencies);
    boxes = std::move(matched);
}

void BoundWallet(PlayerResourcesData& wallet) {
    using SaveMends::Bound;
    using SaveMends::BoundNotNegative;
    const auto safe = static_cast<uint64_t>(PlayerResourcesDataWrapper::diamondSafeCapacity);
    Bound(wallet.Diamonds, uint64_t{0}, mostDiamonds, "diamonds");
    Bound(wallet.DiamondsInSafe, uint64_t{0}, safe, "diamonds in the safe");
    SpendedResourcesForUpgrades& spent = wallet.SpendedResourcesForUpgrades;
    Bound(spent.SpendDiamondsForUpgrades, uint64_t{0}, mostDiamonds, "diamonds spent on upgrades");
    BoundNotNegative(spent.SpendMoneyForUpgrades, "coins spent on upgrades");
    for (double& coins : spent.SpendCoinsForUpgrades)
        BoundNotNegative(coins, "coins of one currency spent on upgrades");
    for (double& coins : wallet.SpecialMoney)
        BoundNotNegative(coins, "coins");
}

// A planet is owned once: the first of its entries is the one play goes on with. A few thousand copies took longer to
// start than a player waits, and each was saved back.
void DropRepeatedPlanets(PlayerPlanetsData& planets) {
    std::set<int> seen;
    const auto repeats =
        std::ranges::remove_if(planets.PlanetsList, [&seen](const std::shared_ptr<PlanetItem>& planet) {
            return !seen.insert(planet->IdPlanet).second;
        });
    if (const auto count = std::ranges::distance(repeats); count > 0) {
        Mended("it listed planets more than once, and {} repeats are dropped", count);
        planets.PlanetsList.erase(repeats.begin(), repeats.end());
    }
}

} // namespace

void SaveCheck::Mend(SaveData& save) {
    DropRepeatedPlanets(save.PlanetsData);
    const PlanetsDB& table = PlanetsDB::Current();
    for (const auto& planet : save.PlanetsData.PlanetsList) {
        // A planet that the tables do not know makes no sense at all, wherever it stands in the list: the start stops
        // here, and a cloud copy is refused, before it replaces the game.
        if (planet->IdPlanet < 0 || planet->IdPlanet >= table.GetNumberOfPlanets())
            throw std::runtime_error(
                fmt::format("The save holds planet {}, which the tables do not know", planet->IdPlanet));
        MendRace(*planet, table.GetPlanetByID(planet->IdPlanet).Race);
        const Chain chain(planet->PlanetProgressData.ActualRace);
        MendField(*planet, chain);
        ThinCrowdedRegions(*planet, chain);
        BoundRegions(*planet, chain);
        BoundDiscoveries(*planet, chain);
        BoundMerges(*planet);
    }
    MatchMoneyBoxesToCurrencies(save.ResourcesData.MoneyBoxes);
    BoundWallet(save.ResourcesData);
    // Pack n fills its boxes with creature n - 1, which the boxes are made of as long as any are left.
    SaveMends::Bound(save.ProgressData.InAppPackCreaturesID, 0, static_cast<int>(Goods::creaturePacks.size()) - 1,
                     "as the creature of the creature packs");
}

// An entry names the version that ran, and the experiments that were active under it, each once: the first entry of a
// version is the one that is read, and an experiment named twice would be wound up twice.
void SaveCheck::Mend(HistorySaveData& history) {
    if (const size_t dropped = SaveMends::DropRepeats(history.VersionsHistory, &VersionInfo::Version))
        Mended("the history listed versions more than once, and {} repeats are dropped", dropped);
    for (VersionInfo& version : history.VersionsHistory) {
        if (const size_t dropped = SaveMends::DropRepeats(version.ActiveExperiments, std::identity()))
            Mended("version {} listed experiments more than once, and {} repeats are dropped", version.Version,
                   dropped);
    }
}
