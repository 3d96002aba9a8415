#pragma once

#include "platform/analytics/analytics_service.h"

#include <string_view>

struct SaveData;

// What an experiment does at the turns of its life. "Dummy", which nobody joins, shows where each kind of work goes.

// Whether the player may join. Experiments that change the economy take only players who have never saved.
struct ConditionsCheckersManager {
    static bool CheckConditions(std::string_view experimentName, const SaveData& saveData);
};

// Prepares the save of a player who joins.
struct MigratorsManager {
    static void Migrate(std::string_view experimentName, SaveData& saves);
};

// Makes permanent what a successful experiment did to the save.
struct ConfirmersManager {
    static void Confirm(std::string_view experimentName, SaveData& saves);
};

// Undoes what a cancelled experiment did to the save.
struct RevertersManager {
    static void Revert(std::string_view experimentName, SaveData& saveData);
};

// Adds the user properties by which an active experiment is judged.
struct AnaliticsManager {
    static void AddExperimentalParamentrsToAmplitude(std::string_view experimentName, AnalyticsProperties& dic);
};
