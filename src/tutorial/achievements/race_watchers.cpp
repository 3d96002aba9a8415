/*
 * Holds the watchers whose events carry a race instead of a count. A race is looked up among the
 * targets of the group, and the level found is reached. The levels for a whole set are not tied to
 * one race, so they are checked separately, by the planets the player has or by the number of
 * levels reached. The refresh that follows a reached level passes on a value that matches no race
 * and so ends there.
 */
#include "tutorial/achievements/race_watchers.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"

#include <limits>

namespace {

constexpr std::array finalRaces{TypeRace::Robots, TypeRace::Chaos, TypeRace::Biomass, TypeRace::Templars};
constexpr int waysOfFork = 2;

// In levels reached. The second includes the level that the first gave.
constexpr int twoSuperCreatures = 2;
// Four races and the level for two of them make five, which leaves only the last level.
constexpr int allSuperCreatures = 5;

bool SuperCreatureExists(TypeRace race) {
    const CreatureCollectionWrapper& collection = PlayerData::DataProgress().CreatureCollection();
    return collection.IsCreatureInCollection(CreaturesDB::GetMaxCreature(race), race);
}

} // namespace

void AchievementWatcherRaceBase::SetActualValue() {
    ActualValue = std::numeric_limits<int>::min();
}

bool AchievementWatcherRaceBase::ReachRace(int race) {
    // FindLevel gives -1 for a race that is no target, and Reach turns that down.
    if (!Reach(FindLevel(race)))
        return false;
    Log::Warning("Achievement {} = {}", EnumName(GetTypeAchievement()), EnumName(static_cast<TypeRace>(race)));
    return true;
}

AchievementWatcherChooseBase::AchievementWatcherChooseBase(TypeAchievement type)
    : AchievementWatcherRaceBase(type, PlayerData::DataAchievement().ChoseWayOfEvolutionEvent) {}

void AchievementWatcherChooseBase::AchievementDataChanged(int race) {
    // The same event serves several forks, so a race that belongs to another one is dropped here.
    if (FindLevel(race) < 0)
        return;
    // The result is not needed: even if this way was reached long ago, the planets may only now
    // cover both ways.
    ReachRace(race);
    if (LevelOfAchievement() == waysOfFork)
        CheckComplitenessOfGroup();
}

void AchievementWatcherChooseBase::CheckComplitenessOfGroup() {
    const std::vector<TypeRace> necessary = GetNecessaryRacesForFullComleteness();
    std::vector<TypeRace> missing = necessary;
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    for (int index = 0; index < planets.GetNumberOfPlanets(); ++index) {
        const TypeRace actual = planets.GetPlanetByIndex(index)->PlanetProgressData().ActualRace();
        // A planet can match by the race it stands for or by its own, but strikes out one way at
        // most. Two planets of the same way therefore leave the other missing.
        const auto way = std::ranges::find_first_of(necessary, std::array{GetPlanetRace(actual), actual});
        if (way != necessary.end())
            std::erase(missing, *way);
    }
    if (missing.empty() && Reach(LastLevel()))
        Log::Warning("Achievement {} = COMPLITE!", EnumName(GetTypeAchievement()));
}

std::vector<TypeRace> AchievementWatcherChooseBase::GetNecessaryRacesForFullComleteness() const {
    // The first two levels of the group carry the races of the two ways as their targets.
    return {static_cast<TypeRace>(GetTargetValue(0)), static_cast<TypeRace>(GetTargetValue(1))};
}

TypeRace AchievementWatcherChooseHybridOrCyborgs::GetPlanetRace(TypeRace actualRace) const {
    // Hybrids stand for themselves and other races for their parent. The caller tries the planet's
    // own race as well, so one whose parent is not a way of the fork can still match.
    return actualRace == TypeRace::Hybrids ? actualRace : RaceTree::GetParentRace(actualRace);
}

std::vector<TypeRace> AchievementWatcherChooseAllLastWays::GetNecessaryRacesForFullComleteness() const {
    return {finalRaces.begin(), finalRaces.end()};
}

AchievementWatcherSuperCreature::AchievementWatcherSuperCreature()
    : AchievementWatcherRaceBase(TypeAchievement::SuperCreature,
                                 PlayerData::DataAchievement().SuperCreatureIsOpenedEvent) {}

void AchievementWatcherSuperCreature::Validate() {
    for (const TypeRace race : finalRaces) {
        // Offers the top creatures already in the collection. Races reached before are refused by
        // ReachRace and change nothing.
        if (SuperCreatureExists(race))
            AchievementDataChanged(static_cast<int>(race));
    }
}

void AchievementWatcherSuperCreature::AchievementDataChanged(int race) {
    // The number of levels has changed only if this race was new, so only then can a set be
    // complete.
    if (ReachRace(race))
        CheckOtherAchievementsInCurrentGroup();
}

void AchievementWatcherSuperCreature::CheckOtherAchievementsInCurrentGroup() {
    const int reached = LevelOfAchievement();
    if (reached != twoSuperCreatures && reached != allSuperCreatures)
        return;
    // The second creature makes 2 levels and gives the last but one, which makes 3. The third and
    // fourth creatures bring it to 5, and the last level follows.
    const int level = reached == allSuperCreatures ? LastLevel() : LastLevel() - 1;
    if (Reach(level))
        Log::Warning("Achievement {} = {}", EnumName(GetTypeAchievement()), level);
}
