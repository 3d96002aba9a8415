#include "player_data/saving/save_check.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/tables/improvements_db.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/planet_level_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"

#include <unordered_set>

namespace {

// The creature table spreads its chain over these regions, and each planet keeps the bubbles of as many.
constexpr int regions = Constants::MaxNumberOfRegion;
// Prizes land even on a full field, so a region may hold more than its room; but a field of ten times its room is past
// anything a play has made, and no longer plays.
constexpr size_t roomsOfCreaturesInARegion = 10;
constexpr size_t mostCreaturesInARegion = roomsOfCreaturesInARegion * Constants::MaxNumberOfObjectsInRegion;
// The largest whole number that a double holds exactly: the wallet counts diamonds in doubles.
constexpr uint64_t mostDiamonds = uint64_t{1} << 53;

bool IsKnownCreature(int id) {
    return id >= 0 && id < CreaturesDB::GetCountCreaturesInUniverse();
}

bool IsRegion(int id) {
    return id >= 0 && id < regions;
}

std::string Counted(size_t count, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

template <class... Args>
void Mended(const PlanetItem& planet, fmt::format_string<Args...> what, Args&&... args) {
    Log::Warning("The save is mended on planet {}: {}", planet.IdPlanet,
                 fmt::format(what, std::forward<Args>(args)...));
}

template <class... Args>
void Mended(fmt::format_string<Args...> what, Args&&... args) {
    Log::Warning("The save is mended: {}", fmt::format(what, std::forward<Args>(args)...));
}

// What lies on the field is of a creature: a creature itself, or a box that holds one.
template <class Item>
size_t DropUnknown(std::vector<std::shared_ptr<Item>>& items, int Item::*creature) {
    return std::erase_if(items, [creature](const auto& item) { return !IsKnownCreature((*item).*creature); });
}

// Play puts everything in the region of its creature.
template <class Item>
size_t PutInTheirRegions(std::vector<std::shared_ptr<Item>>& items, int Item::*creature) {
    size_t moved = 0;
    for (const auto& item : items) {
        if (!IsRegion(item->IdRegion)) {
            item->IdRegion = CreaturesDB::GetCreatureInfo((*item).*creature).IdRegion;
            ++moved;
        }
    }
    return moved;
}

void MendField(PlanetItem& planet) {
    PlanetResourceData& field = planet.PlanetResourceData;
    if (const size_t dropped = DropUnknown(field.Cretures, &CreatureItem::Id))
        Mended(planet, "dropped {} that the tables do not know", Counted(dropped, "creature", "creatures"));
    const size_t boxes = DropUnknown(field.StoreBoxes, &StoreBoxItem::IdCat) +
                         DropUnknown(field.CreaturePackBoxes, &CreaturePackBoxElement::IdCat);
    if (boxes > 0)
        Mended(planet, "dropped {} of creatures that the tables do not know", Counted(boxes, "box", "boxes"));

    const size_t moved = PutInTheirRegions(field.Cretures, &CreatureItem::Id) +
                         PutInTheirRegions(field.StoreBoxes, &StoreBoxItem::IdCat) +
                         PutInTheirRegions(field.CreaturePackBoxes, &CreaturePackBoxElement::IdCat);
    if (moved > 0)
        Mended(planet, "moved {} out of the regions into their creatures' regions",
               Counted(moved, "creature or box", "creatures and boxes"));
}

// Of a crowded region, the creatures that earn the most stay.
void ThinCrowdedRegions(PlanetItem& planet) {
    std::vector<std::shared_ptr<CreatureItem>>& creatures = planet.PlanetResourceData.Cretures;
    for (int region = 0; region < regions; ++region) {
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
void BoundRegions(PlanetItem& planet) {
    std::vector<RegionInfo>& opened = planet.PlanetProgressData.OpenedRegions;
    if (opened.size() <= regions)
        return;
    Mended(planet, "{} regions were listed as open, and the tables have {}", opened.size(), regions);
    opened.resize(regions);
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

void Bound(uint64_t& count, uint64_t most, std::string_view what) {
    if (count <= most)
        return;
    Mended("{} {} are brought down to {}", count, what, most);
    count = most;
}

void BoundNotNegative(double& amount, std::string_view what) {
    if (amount >= 0)
        return;
    Mended("{} {} are brought up to 0", amount, what);
    amount = 0;
}

void BoundWallet(PlayerResourcesData& wallet) {
    const auto safe = static_cast<uint64_t>(PlayerResourcesDataWrapper::diamondSafeCapacity);
    Bound(wallet.Diamonds, mostDiamonds, "diamonds");
    Bound(wallet.DiamondsInSafe, safe, "diamonds in the safe");
    SpendedResourcesForUpgrades& spent = wallet.SpendedResourcesForUpgrades;
    Bound(spent.SpendDiamondsForUpgrades, mostDiamonds, "diamonds spent on upgrades");
    BoundNotNegative(spent.SpendMoneyForUpgrades, "coins spent on upgrades");
    for (double& coins : spent.SpendCoinsForUpgrades)
        BoundNotNegative(coins, "coins of one currency spent on upgrades");
    for (double& coins : wallet.SpecialMoney)
        BoundNotNegative(coins, "coins");
}

} // namespace

void SaveCheck::Mend(SaveData& save) {
    for (const auto& planet : save.PlanetsData.PlanetsList) {
        MendField(*planet);
        ThinCrowdedRegions(*planet);
        BoundRegions(*planet);
        BoundMerges(*planet);
    }
    MatchMoneyBoxesToCurrencies(save.ResourcesData.MoneyBoxes);
    BoundWallet(save.ResourcesData);
}
