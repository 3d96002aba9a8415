/*
 * Holds the common rule by which an event turns into a reached level. The event's value arrives in
 * AchievementDataChanged, which reads the current value anew and compares the event's value with
 * the target of the next level. A success goes through Reach to the controller, which stores the
 * level and calls Refresh here before Reach returns.
 */
#include "tutorial/achievements/achievement_watcher_base.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "game_data/tables/achievement_data_base.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "tutorial/achievements/achievement_controller.h"

AchievementWatcherBase::AchievementWatcherBase(TypeAchievement type, Event<int>& deed)
    : Achievements(*AchievementDataBase::Current().GetGroupOfAchivements(type)), type(type) {
    // The temporary share lasts until the call ends. Without it, reaching the last level would
    // destroy the watcher while its own rule still runs.
    deed.Add(this, [this](int value) { shared_from_this()->AchievementDataChanged(value); });
}

void AchievementWatcherBase::Refresh(bool isFirstRefresh) {
    if (isFirstRefresh)
        SetActualValue();
    else
        AchievementDataChanged(ActualValue);
}

float AchievementWatcherBase::GetProgress() const {
    const int target = GetTargetValue(LevelOfAchievement());
    // With 30 of 40 this gives 0.75. A value at or over the target gives 1, so a target of 0 is
    // never divided by.
    return ActualValue >= target ? 1 : static_cast<float>(ActualValue) / static_cast<float>(target);
}

int AchievementWatcherBase::GetTargetValue(int level) const {
    return ToInt(Achievements[level].TargetValue);
}

void AchievementWatcherBase::AchievementDataChanged(int value) {
    SetActualValue();
    ReachByCount(value);
}

int AchievementWatcherBase::LevelOfAchievement() const {
    return PlayerData::DataAchievement().GetLevelOfAchievement(type);
}

int AchievementWatcherBase::LastLevel() const {
    return Achievements.GetNumberOfAchievements() - 1;
}

bool AchievementWatcherBase::IsReached(int level) const {
    // Goes by the key and not by the number of levels reached, because some kinds reach their
    // levels out of order.
    return PlayerData::DataAchievement().GetAchievementItem(Achievements.GetKey(level)).has_value();
}

bool AchievementWatcherBase::Reach(int level) {
    if (level < 0 || level > LastLevel() || IsReached(level))
        return false;
    AchievementController::Achieve(type, Achievements.GetKey(level));
    return true;
}

void AchievementWatcherBase::ReachByCount(int value) {
    // Taken before Reach, which may move the count on by several levels, so that the log names the
    // level reached here.
    const int level = LevelOfAchievement();
    if (level <= LastLevel() && value >= GetTargetValue(level) && Reach(level))
        Log::Warning("Achievement {} '{}' = {}", EnumName(type), Achievements[level].Name, value);
}

int AchievementWatcherBase::FindLevel(int target) const {
    for (int level = 0; level <= LastLevel(); ++level) {
        if (GetTargetValue(level) == target)
            return level;
    }
    return -1;
}
