/*
 * Holds the fixed tables of prices, lootboxes and quest rules, and keeps the saved state complete.
 * The constructor sets a default calendar and the lootboxes, and Fields ties each member to its
 * name in the save. Initialize adds the records of upgrades and owned planets that are missing and
 * leaves existing ones as they are, so it can be run again on the same data. Quest targets,
 * rewards and skip prices are read from the rules table by type and level and are not part of the
 * save.
 */
#include "experiments/new_year/new_year_features_model.h"

#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

#include <chrono>
#include <numeric>

namespace {

using enum NewYearQuestRewardType;
using enum NewYearLootboxRewardType;
constexpr auto Always = ByQuestLevel::Always;

// Until the schedule names a season: the first winter there was.
constexpr double firstDayStart = 1577404800; // 27 December 2019, 00:00 UTC.
constexpr double daySeconds = 86400;
constexpr std::chrono::month_day firstDay = std::chrono::December / 27;

// The regions in which drops fall.
constexpr int mainPlanetRegions = 4;
constexpr int rewardPlanetRegions = 2;

constexpr float magicSnowPrice = 12;
constexpr float rewindTimePrice = 24;
constexpr float upgradePrice = 175;

// The place in the list is the day's index from 0. The number is an amount for SpecialCurrency;
// for a creature skin it is the creature's index. Moving a skin to another day also means changing
// the unlock days in NewYearFeaturesHelper, which decide when it is worn.
constexpr NewYearFeaturesModel::ByDay<NewYearLootboxRewardData> lootboxes = {{
    {CreatureSkin, 1},
    {MagicSnowBoost, 1},
    {CreatureSkin, 5},
    {LocationSkin, 1},
    {SpecialCurrency, 50},
    {CreatureSkin, 8},
    {RewindTimeBoost, 1},
    {SpecialCurrency, 100},
    {RewindTimeBoost, 1},
    {CreatureSkin, 9},
    {MagicSnowBoost, 1},
    {PlanetSkin, 1},
}};

// What one type of quest asks and gives. Target, reward and skip price depend on the level, while
// the kind of reward is the same at every level.
struct QuestRules {
    ByQuestLevel target;
    NewYearQuestRewardType rewardType;
    ByQuestLevel reward;
    ByQuestLevel skipPrice;
};

// The rows stand in the order of the NewYearQuestType values, because RulesOf uses the value as
// the index. A type put in the middle of the enum needs its row at the same place, or the later
// types take each other's rules.
constexpr std::array<QuestRules, 12> rules = {{
    // TapCreatures
    {{25, 50, 75, 100, 125, 150, 175}, Amber, {150, 225, 300, 375, 450, 525, 600}, {3, 5, 7, 10, 12, 15, 15}},
    // GetCreature
    {Always(1), Diamond, Always(3), Always(5)},
    // MergeCreatures
    {{2, 3, 4, 5, 6, 7, 8}, Amber, {200, 275, 350, 425, 500, 575, 650}, {3, 5, 7, 10, 12, 15, 15}},
    // CollectCreatures
    {{3, 3, 4, 4, 5, 5, 6}, Creature, Always(-5), {5, 5, 7, 7, 10, 10, 12}},
    // GetX2Tap
    {{5, 10, 12, 15, 18, 20, 20}, Amber, {100, 150, 200, 250, 300, 350, 400}, {5, 5, 7, 7, 7, 10, 10}},
    // GainAmber
    {{50, 100, 150, 200, 250, 300, 350}, Diamond, {1, 1, 2, 2, 3, 3, 4}, {3, 5, 7, 10, 12, 15, 20}},
    // CollectAmberMoneyBox
    {Always(1), Creature, Always(-4), Always(5)},
    // GetX4ClickBonus
    {Always(1), Diamond, Always(2), Always(5)},
    // GetNewCreature
    {Always(1), Diamond, Always(3), Always(5)},
    // GetVAChest
    {Always(1), Diamond, Always(2), Always(3)},
    // BuyEgg
    {{2, 2, 2, 3, 3, 3, 4}, Amber, {600, 600, 600, 900, 900, 900, 1200}, {3, 3, 3, 5, 5, 5, 7}},
    // CollectEventScore
    {{1, 1, 2, 2, 3, 3, 3}, Amber, {150, 200, 250, 300, 350, 400, 450}, {3, 3, 5, 5, 7, 7, 10}},
}};

const QuestRules& RulesOf(NewYearQuestType type) {
    // A type that has no row throws here and does not read past the table.
    return rules.at(static_cast<size_t>(type));
}

} // namespace

void SpecialCurrencyPlanetData::Fields(Archive& a) {
    a("PlanetId", PlanetId)("RegionsCountCurrencyObjects", RegionsCountCurrencyObjects);
}

void NewYearUpgradeData::Fields(Archive& a) {
    a("UpgradeType", UpgradeType)("IsBought", IsBought);
}

void NewYearLootboxRewardData::Fields(Archive& a) {
    a("LootboxRewardType", LootboxRewardType)("Count", Count);
}

NewYearFeaturesModel::NewYearFeaturesModel() : LootboxRewards(lootboxes) {
    for (int day = 0; day < dayCount; ++day)
        DaysDatetime[day] = firstDayStart + day * daySeconds;
}

// Takes nothing but the winter from the season's start: the first quest day is 27 December, 00:00
// UTC, whenever the season itself begins. A start on 20 December and one on the 5 January after it
// both give the 27 December that lies between them.
void NewYearFeaturesModel::SetCalendarOfSeason(double seasonStart) {
    using namespace std::chrono;
    // Rounds down to the whole day in UTC, which the split into year and month needs.
    const year_month_day start{floor<days>(sys_seconds{seconds{static_cast<int64_t>(seasonStart)}})};
    // A season that starts in the first half of a year belongs to the winter that began the year before.
    const year winter = start.month() >= July ? start.year() : start.year() - years{1};
    // The date goes through sys_seconds, so that the count is in seconds, as in DaysDatetime, and
    // not in days.
    const double first = static_cast<double>(sys_seconds{sys_days{winter / firstDay}}.time_since_epoch().count());
    for (int day = 0; day < dayCount; ++day)
        DaysDatetime[day] = first + day * daySeconds;
}

void NewYearFeaturesModel::Initialize() {
    for (const NewYearUpgradeType type : EnumValues<NewYearUpgradeType>()) {
        // An upgrade that is already listed keeps its IsBought; a type that the save does not know
        // yet starts unbought.
        if (std::ranges::count(UpgradesData, type, &NewYearUpgradeData::UpgradeType) == 0)
            UpgradesData.push_back({.UpgradeType = type});
    }
    UpdateSpecialCurrencyPlanetsData();
}

// Gives each owned planet of the table one counter per region. It has to run again when a planet
// is added, which then gets its record while the counts of the others stay.
void NewYearFeaturesModel::UpdateSpecialCurrencyPlanetsData() {
    PlayerPlanetsDataWrapper& owned = PlayerData::DataPlanets();
    const PlanetsDB& table = PlanetsDB::Current();
    for (int index = 0; index < owned.GetNumberOfPlanets(); ++index) {
        const int id = owned.GetPlanetByIndex(index)->GetIdPlanet();
        // The table is asked by id further down, so an id outside it must be skipped before that.
        const bool isInTable = id >= 0 && id < table.GetNumberOfPlanets();
        if (!isInTable || FindPlanetData(id))
            continue;
        const int regions = table.GetPlanetByID(id).IsEventRewardPlanet ? rewardPlanetRegions : mainPlanetRegions;
        // The counters start at zero: four for an ordinary planet, two for a reward planet.
        SpecialCurrencyPlanetsData.push_back({id, std::vector<int>(regions)});
    }
}

// Null if the planet has no record. The pointer leads into the vector, so it must not be kept once
// UpdateSpecialCurrencyPlanetsData may have added to it.
SpecialCurrencyPlanetData* NewYearFeaturesModel::FindPlanetData(int planetId) {
    const auto found = std::ranges::find(SpecialCurrencyPlanetsData, planetId, &SpecialCurrencyPlanetData::PlanetId);
    return found != SpecialCurrencyPlanetsData.end() ? &*found : nullptr;
}

int NewYearFeaturesModel::GetCountOfCurrencyObjects() const {
    double count = 0;
    for (const SpecialCurrencyPlanetData& planet : SpecialCurrencyPlanetsData) {
        const auto& regions = planet.RegionsCountCurrencyObjects;
        // The sum so far is the start value for the next planet: regions {1, 2} and then {3, 0}
        // give 3 and then 6. It covers all planets, not just the one on show.
        count = std::accumulate(regions.begin(), regions.end(), count);
    }
    return ToInt(count);
}

// A new booster type would get the rewind price until it has a case of its own.
float NewYearFeaturesModel::BoostersPrices(NewYearBoosterType type) {
    return type == NewYearBoosterType::MagicSnow ? magicSnowPrice : rewindTimePrice;
}

float NewYearFeaturesModel::UpgradesPrices(NewYearUpgradeType) {
    return upgradePrice;
}

float NewYearFeaturesModel::TypeValues(NewYearQuestType type, int level) {
    return RulesOf(type).target.At(level);
}

NewYearQuestRewardType NewYearFeaturesModel::TypeRewards(NewYearQuestType type) {
    return RulesOf(type).rewardType;
}

float NewYearFeaturesModel::CountRewards(NewYearQuestType type, int level) {
    return RulesOf(type).reward.At(level);
}

float NewYearFeaturesModel::QuestsSkipPrice(NewYearQuestType type, int level) {
    return RulesOf(type).skipPrice.At(level);
}

// The quoted names identify the values in the save. A member can be renamed freely, but a changed
// string no longer finds what was stored under the old one.
void NewYearFeaturesModel::Fields(Archive& a) {
    a("MaxCountCurrencyObjects", MaxCountCurrencyObjects);
    a("SpecialCurrencyCount", SpecialCurrencyCount);
    a("SpecialCurrencyPlanetsData", SpecialCurrencyPlanetsData);
    a("SpecialCurrencyChargeTime", SpecialCurrencyChargeTime);
    a("SpecialCurrencyLastGetTime", SpecialCurrencyLastGetTime);
    a("SeenSpecialCurrencyInfoPopup", SeenSpecialCurrencyInfoPopup);
    a("SpecialCurrencyCountPickUp", SpecialCurrencyCountPickUp);
    a("MagicSnowDuration", MagicSnowDuration);
    a("UpgradesData", UpgradesData);
    a("HasSeenUpgrades", HasSeenUpgrades);
    a("LastIssuedCapsuleGeneratorTime", LastIssuedCapsuleGeneratorTime);
    a("CapsuleGeneratorChargeTime", CapsuleGeneratorChargeTime);
    a("CurrentPack", CurrentPack);
    a("CurrentQuestIndex", CurrentQuestIndex);
    a("PackLevel", PackLevel);
    a("HasSeenQuests", HasSeenQuests);
    a("CompletedFirstQuestsPacks", CompletedFirstQuestsPacks);
    a("CanGetFreeLootbox", CanGetFreeLootbox);
    a("CurrentDayIndex", CurrentDayIndex);
    a("TutorialQuestsTypes", TutorialQuestsTypes);
    // Saved so that the dates last set from a season remain in use while the schedule names none.
    a("DaysDatetime", DaysDatetime);
    a("DaysCompensation", DaysCompensation);
    a("CompensationHasAdded", CompensationHasAdded);
    a("SpecialCurrencyWasPressed", SpecialCurrencyWasPressed);
    // The lootboxes are saved as well, so a loaded save brings its own list in place of the one
    // set by the constructor.
    a("LootboxRewards", LootboxRewards);
    // Carries the skins over into a new winter, when CurrentDayIndex starts again at 0.
    a("DaysFinishedInEarlierWinters", DaysFinishedInEarlierWinters);
}
