/*
 * Holds the watchers that compare a number with a target, and differ in where the number comes
 * from: a counter of the save, the creature collection, the planets or the games service.
 * SetActualValue fetches the number where one is kept, and AchievementDataChanged is replaced
 * where the base rule of one value against the next level does not fit. A level reached here leads
 * to a nested call of the same rule through the controller's refresh, so these rules must bear
 * being entered again.
 */
#include "tutorial/achievements/counting_watchers.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "game_data/tables/achievement_data_base.h"
#include "game_data/tables/creatures_db.h"
#include "platform/games/games_service.h"
#include "platform/services.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"

namespace {

// Cannot clash with a planet that PlanetOfUpgradeLevel returns, as those start at 0.
constexpr int allPlanets = -1;
constexpr int lastUpgradeLevelAtHome = 2;
// What the event of the levels reached carries when the player opens their list.
constexpr int listOpened = -1;

PlayerAchievementDataWrapper& Data() {
    return PlayerData::DataAchievement();
}

// Levels 1 and 2 both give planet 0, level 3 gives planet 1 and level 4 gives planet 2.
int PlanetOfUpgradeLevel(int level) {
    return std::max(level - lastUpgradeLevelAtHome, 0);
}

int MaxedUpgradesOn(PlanetItemWrapper& planet) {
    return planet.PlanetProgressData().PlanetImprovementsData().NumberOfImprovementsThatHaveMaxLevel();
}

} // namespace

AchievementWatcherCounter::AchievementWatcherCounter(TypeAchievement type, Event<int>& deed, Counter counter,
                                                     Progress progress)
    : AchievementWatcherBase(type, deed), counter(counter), progress(progress) {}

float AchievementWatcherCounter::GetProgress() const {
    return progress == Progress::Shown ? AchievementWatcherBase::GetProgress() : noProgress;
}

void AchievementWatcherCounter::SetActualValue() {
    if (counter)
        ActualValue = (Data().*counter)();
}

AchievementWatcherSettingsOpen::AchievementWatcherSettingsOpen()
    : AchievementWatcherBase(TypeAchievement::Settings, Data().OpenSettingsEvent) {}

AchievementWatcherUnlockCreatures::AchievementWatcherUnlockCreatures()
    : AchievementWatcherBase(TypeAchievement::UnlockCreatures, Data().CreatureCollectionRefreshEvent) {}

int AchievementWatcherUnlockCreatures::GetTargetValue(int level) const {
    // The table's own target for the last level is not used, so that level follows the creature
    // database as it grows.
    return level == LastLevel() ? CreaturesDB::GetNumberOfDifferentCreatures()
                                : AchievementWatcherBase::GetTargetValue(level);
}

void AchievementWatcherUnlockCreatures::SetActualValue() {
    ActualValue = PlayerData::DataProgress().CreatureCollection().GetNumberOfCreaturesInColletion();
}

AchievementWatcherFinishEra::AchievementWatcherFinishEra()
    : AchievementWatcherBase(TypeAchievement::FinishEra, Data().CreatureCollectionRefreshEvent) {}

void AchievementWatcherFinishEra::SetActualValue() {
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    // The region moves on with the level, so after a level is reached the same call measures the
    // next region.
    const int region = LevelOfAchievement();
    ActualValue = 0;
    for (int index = 0; index < planets.GetNumberOfPlanets(); ++index) {
        const PlanetProgressDataWrapper& planet = planets.GetPlanetByIndex(index)->PlanetProgressData();
        const int beyond = planet.IsRegionOpened(region + 1) ? 1 : 0;
        // The best planet counts, not the sum: planets with 5 and 8 opened creatures give 8, or 9
        // if the second has opened the next region too.
        ActualValue = std::max(ActualValue, planet.GetNumberOpenedCreaturesInRegion(region) + beyond);
    }
}

// The event's value is ignored, because the rule needs a count for one region and works it out
// itself.
void AchievementWatcherFinishEra::AchievementDataChanged(int) {
    SetActualValue();
    const int region = LevelOfAchievement();
    // The range check must come first, since GetTargetValue reads the table at that index.
    if (region > LastLevel() || ActualValue < GetTargetValue(region))
        return;
    Log::Warning("Achievement finish era = {}", region);
    Reach(region);
}

AchievementWatcherUpgradeLevel::AchievementWatcherUpgradeLevel()
    : AchievementWatcherBase(TypeAchievement::UpgradeMaxLevel, Data().NumberOfMaxLevelUpgradesIsChangedEvent) {}

float AchievementWatcherUpgradeLevel::GetProgress() const {
    const int level = LevelOfAchievement();
    const int count = GetNumberOfMaxLevelUpgrades(PlanetOfUpgradeLevel(level));
    return static_cast<float>(count) / static_cast<float>(GetTargetValue(level));
}

void AchievementWatcherUpgradeLevel::AchievementDataChanged(int) {
    // Tries every level, as a later one may be reached before an earlier one. Reach refuses those
    // already stored, which also ends the nested scans that a success sets off.
    for (int level = 0; level <= LastLevel(); ++level) {
        const int count = GetNumberOfMaxLevelUpgrades(level == 0 ? allPlanets : PlanetOfUpgradeLevel(level));
        if (count >= GetTargetValue(level) && Reach(level))
            Log::Warning("Achievement {} '{}' = {}", EnumName(GetTypeAchievement()), Achievements[level].Name, count);
    }
}

int AchievementWatcherUpgradeLevel::GetNumberOfMaxLevelUpgrades(int planetId) {
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    if (planetId != allPlanets)
        return planets.IsPlanetCreated(planetId) ? MaxedUpgradesOn(*planets.GetPlanet(planetId)) : 0;
    int count = 0;
    for (int index = 0; index < planets.GetNumberOfPlanets(); ++index)
        count += MaxedUpgradesOn(*planets.GetPlanetByIndex(index));
    return count;
}

AchievementWatcherUnlockAchievements::AchievementWatcherUnlockAchievements()
    : AchievementWatcherBase(TypeAchievement::UnlockAchievements, Data().UnlockAchievementEvent) {}

// The service may know of more than this save does: it outlasts a fresh start.
void AchievementWatcherUnlockAchievements::Validate() {
    if (Services::Games().IsSignedIn())
        Services::Games().LoadAchievements().Then(this, &AchievementWatcherUnlockAchievements::CatchUpWith);
}

void AchievementWatcherUnlockAchievements::CatchUpWith(const std::vector<AchievementState>& states) {
    // The service's answer does not come through the event handler that holds a share, so this
    // keeps the watcher alive if the loop reaches its last level.
    const auto kept = shared_from_this();
    const auto first = std::ranges::find(states, Achievements.GetKey(0), &AchievementState::id);
    // Has to come before the counts: until the first level is reached, AchievementDataChanged
    // ignores any value but listOpened.
    if (first != states.end() && first->completed)
        AchievementDataChanged(listOpened);
    int completed = 0;
    for (const AchievementState& state : states) {
        // Offers the count step by step, since one call tries one level and the refresh after it
        // goes by the save's own count. With targets 5 and 10 and 12 completed, the fifth step
        // reaches one level and the tenth the next. Offering 12 once could reach just the first.
        if (state.completed)
            AchievementDataChanged(++completed);
    }
}

float AchievementWatcherUnlockAchievements::GetProgress() const {
    return LevelOfAchievement() == 0 ? noProgress : AchievementWatcherBase::GetProgress();
}

int AchievementWatcherUnlockAchievements::GetTargetValue(int level) const {
    // Leaves out the last level itself, which could otherwise never be reached: of 60 achievements
    // it asks for 59.
    return level == LastLevel() ? AchievementDataBase::Current().GetNumberOfAchievements() - 1
                                : AchievementWatcherBase::GetTargetValue(level);
}

void AchievementWatcherUnlockAchievements::SetActualValue() {
    ActualValue = Data().GetNumberOfUnlockedAchievements();
}

void AchievementWatcherUnlockAchievements::AchievementDataChanged(int value) {
    // Once the list has been opened the base rule counts. A later listOpened is then -1 and falls
    // short of any positive target.
    if (LevelOfAchievement() > 0)
        AchievementWatcherBase::AchievementDataChanged(value);
    else if (value == listOpened)
        Reach(0);
}
