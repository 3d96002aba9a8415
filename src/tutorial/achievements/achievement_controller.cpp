/*
 * Connects the save, the watchers and the games service when an achievement level is reached. A
 * watcher that finds a level reached calls Achieve, which reports the level, stores it and
 * refreshes the watcher of that kind. The refresh may find the next level reached as well and come
 * back into Achieve. Init makes the watchers before it lets them catch up through Validate, and
 * syncs after both.
 */
#include "tutorial/achievements/achievement_controller.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "game_data/tables/achievement_data_base.h"
#include "platform/games/games_service.h"
#include "platform/services.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "tutorial/achievements/achievement_watchers_factory.h"

std::unique_ptr<AchievementController> AchievementController::instance;

namespace {

constexpr double completePercent = 100;

// Flattens the groups of the table into one list, with a row for each level. Init hands over the
// function itself, not its result.
std::vector<AchievementDefinition> Definitions() {
    std::vector<AchievementDefinition> all;
    for (const GroupAchievements& group : AchievementDataBase::Current().All) {
        for (int level = 0; level < group.GetNumberOfAchievements(); ++level) {
            all.push_back({group.GetKey(level), group.GetNameOfAchievment(level),
                           group.GetDescriptionOfAchievment(level), group[level].Icon});
        }
    }
    return all;
}

// Walks the stored levels and reports those that the service lists as not completed. A level that
// the service does not list is passed over.
void ReportMissing(const std::vector<AchievementState>& known) {
    for (const TypeAchievement type : EnumValues<TypeAchievement>()) {
        for (const AchievementItem& item : PlayerData::DataAchievement().GetAchievementsByType(type)) {
            const auto state = std::ranges::find(known, item.Key, &AchievementState::id);
            if (state != known.end() && !state->completed)
                Services::Games().ReportProgress(item.Key, completePercent);
        }
    }
}

void LogResult(bool success) {
    Log::Info("Achieve result is: {}", success ? "True" : "False");
}

} // namespace

void AchievementController::Init(bool withSync) {
    instance = std::make_unique<AchievementController>();
    Services::Games().DefineAchievements(Definitions);
    StartWatching();
    AchievementWatchersFactory::Validate();
    if (withSync)
        instance->SyncAchievements();
}

void AchievementController::Destroy() {
    AchievementWatchersFactory::ClearWatchers();
    instance.reset();
}

void AchievementController::Achieve(TypeAchievement type, const std::string& key) {
    PlayerAchievementDataWrapper& data = PlayerData::DataAchievement();
    // A stored key is neither reported nor announced again.
    if (data.GetAchievementItem(key))
        return;
    if (Services::Games().IsSignedIn())
        Services::Games().ReportProgress(key, completePercent).Then(Application(), &LogResult);
    // The key must be stored before the refresh, which tries the level after the stored ones. With
    // targets 10 and 50 and a count of 60, storing the first level leads to a nested Achieve for
    // the second.
    data.AddAchievement(type, key);
    RefreshActualAchievements(type);
    data.SayAboutUnlockAchievement(false);
}

float AchievementController::GetProgress(TypeAchievement type) {
    const auto watcher = AchievementWatchersFactory::GetWatcher(type);
    return watcher ? watcher->GetProgress() : AchievementWatcherBase::noProgress;
}

// The level goes to the watcher as it is, so it must be an index within the group.
int AchievementController::GetTargetValue(TypeAchievement type, int level) {
    const auto watcher = AchievementWatchersFactory::GetWatcher(type);
    return watcher ? watcher->GetTargetValue(level) : -1;
}

void AchievementController::StartWatching() {
    for (const TypeAchievement type : EnumValues<TypeAchievement>())
        RefreshActualAchievements(type);
}

void AchievementController::RefreshActualAchievements(TypeAchievement type) {
    // A watcher cannot be built without its group, so a kind that has none is not started. With
    // three levels, a stored count of 0 to 2 keeps the kind watched and 3 stops it.
    const GroupAchievements* group = AchievementDataBase::Current().GetGroupOfAchivements(type);
    if (group && PlayerData::DataAchievement().GetLevelOfAchievement(type) < group->GetNumberOfAchievements())
        AchievementWatchersFactory::StartWatching(type);
    else
        AchievementWatchersFactory::StopWatching(type);
}

void AchievementController::SyncAchievements() {
    if (Services::Games().IsSignedIn())
        Services::Games().LoadAchievements().Then(this, &ReportMissing);
}
