/*
 * Counts what the player does in the saved record and raises an event with each new value. The
 * levels reached live in one list whose entries carry a type and a key, and the level of a type is
 * simply how many entries of it there are. All changes go straight into the record, so nothing has
 * to be copied back before a save. Other player data is read through PlayerData, by the
 * constructor too, so the statistic data has to be ready before this object is built.
 */
#include "player_data/wrappers/player_achievement_data_wrapper.h"

#include "engine/core/log.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"

namespace {

// Seconds. An idle stretch has to be longer than this to count: 10 does not, 11 does.
constexpr int shortestIdleSeconds = 10;

} // namespace

// What a save holds from the achievements before these means something else, so each save is cleared once.
PlayerAchievementDataWrapper::PlayerAchievementDataWrapper(PlayerAchievementData& record) : record(record) {
    // The exchange marks the save as cleared and yields the former flag in one step, so only a
    // flag that was still false leads to the clearing.
    if (!std::exchange(PlayerData::DataStatistic().PlayerStatisticData().IsAchievementWasCleared, true))
        ClearAllAchievements();
}

void PlayerAchievementDataWrapper::PurchaseUpgrade(bool isLastLevel) {
    // Raised before it is passed on, so listeners get a count that includes this purchase. Buying
    // the last level counts in both counters.
    NumberOfPurchasedUpgradesIsChangedEvent.Raise(++record.AchievementPurchaseUpgrades);
    if (isLastLevel)
        NumberOfMaxLevelUpgradesIsChangedEvent.Raise(++record.AchievementMaxLevelUpgrades);
}

void PlayerAchievementDataWrapper::SetIdleTime(int time) {
    // Only a new longest time goes on: with 40 stored, 25 and 40 change nothing, while 60 is
    // stored and raised.
    if (time <= record.AchievementIdleLength)
        return;
    record.AchievementIdleLength = time;
    PlayerDidNothing.Raise(time);
}

bool PlayerAchievementDataWrapper::PlayerAlreadyDidNothing() const {
    return record.AchievementIdleLength > shortestIdleSeconds;
}

void PlayerAchievementDataWrapper::CreatureCollectionRefresh() {
    const CreatureCollectionWrapper& collection = PlayerData::DataProgress().CreatureCollection();
    CreatureCollectionRefreshEvent.Raise(collection.GetNumberOfCreaturesInColletion());
}

void PlayerAchievementDataWrapper::SayAboutUnlockAchievement(bool isOpenPopup) {
    UnlockAchievementEvent.Raise(isOpenPopup ? -1 : GetNumberOfUnlockedAchievements());
}

// Raises the stored counts without adding to them, so a repeated call does not inflate them. The
// current planet is dereferenced at once, so an owned planet must have been set as current first.
void PlayerAchievementDataWrapper::RefreshAchievementsForOldPlayers() {
    const PlanetProgressDataWrapper& planet = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
    const TypeRace race = planet.ActualRace();
    CreatureCollectionRefresh();
    if (planet.IsChoosedWayOfEvolution())
        ChooseWayOfEvolution(race);
    // Owning the highest creature of the current planet's race is what counts as having opened it.
    if (PlayerData::DataProgress().CreatureCollection().IsCreatureInCollection(CreaturesDB::GetMaxCreature(race), race))
        SayAboutOpenedSuperCreature(race);
    NumberOfPurchasedUpgradesIsChangedEvent.Raise(record.AchievementPurchaseUpgrades);
    NumberOfMaxLevelUpgradesIsChangedEvent.Raise(record.AchievementMaxLevelUpgrades);
    EraSwitchEvent.Raise(record.AchievementSwitchBetweenEras);
    SayAboutUnlockAchievement(false);
    PurchasePlanetEvent.Raise(record.AchievementPlanetPurchase);
}

void PlayerAchievementDataWrapper::AddAchievement(TypeAchievement type, const std::string& key) {
    const auto isSame = [&](const AchievementItem& item) { return item.TypeAchievement == type && item.Key == key; };
    // A pair of type and key is stored once, because a second copy would lift the level of that
    // type by one.
    if (std::ranges::none_of(record.Achievements, isSame))
        record.Achievements.push_back({.TypeAchievement = type, .Key = key});
}

std::optional<AchievementItem> PlayerAchievementDataWrapper::GetAchievementItem(const std::string& key) const {
    // Compares the key alone, so if two types share a key the earlier entry is found. The caller
    // gets a copy, and changing it does not reach the record.
    const auto found = std::ranges::find(record.Achievements, key, &AchievementItem::Key);
    return found == record.Achievements.end() ? std::nullopt : std::optional(*found);
}

std::vector<AchievementItem> PlayerAchievementDataWrapper::GetAchievementsByType(TypeAchievement type) const {
    // Works on a copy, so the record stays whole and the entries keep the order in which they were
    // added.
    std::vector<AchievementItem> items = record.Achievements;
    std::erase_if(items, [&](const AchievementItem& item) { return item.TypeAchievement != type; });
    return items;
}

int PlayerAchievementDataWrapper::GetLevelOfAchievement(TypeAchievement type) const {
    // Three entries of a type mean level 3; none means 0.
    return static_cast<int>(std::ranges::count(record.Achievements, type, &AchievementItem::TypeAchievement));
}

int PlayerAchievementDataWrapper::GetNumberOfRewardedAchievements() const {
    return static_cast<int>(std::ranges::count_if(record.Achievements, &AchievementItem::IsRewardGotten));
}

void PlayerAchievementDataWrapper::DeleteAchievements(TypeAchievement type) {
    // Takes the level of this type back to 0 but leaves the counters as they are.
    std::erase_if(record.Achievements, [&](const AchievementItem& item) { return item.TypeAchievement == type; });
}

void PlayerAchievementDataWrapper::ClearAllAchievements() {
    // The record is a reference, so this overwrites the saved data itself with the defaults,
    // counters and levels alike. No event is raised, so listeners are not told of the new values.
    record = {};
    Log::Warning("ClearedAllAchievements");
}
