#pragma once

#include "game_data/kinds.h"

#include <string>
#include <vector>

class Archive;

// One level of an achievement that the player has reached.
struct AchievementItem {
    ::TypeAchievement TypeAchievement = ::TypeAchievement::Click;
    std::string Key = {}; // the level's id in the games service
    bool IsRewardGotten = false;

    void Fields(Archive& a);
};

// The levels reached, and the counters that the next ones are measured by.
struct PlayerAchievementData {
    std::vector<AchievementItem> Achievements;
    int AchievementClick = 0;
    int AchievementMerge = 0;
    int AchievementPurchaseUpgrades = 0;
    int AchievementPurchaseCreature = 0;
    int AchievementCollectFromPiggyBank = 0;
    int AchievementSwitchBetweenEras = 0;
    int AchievementReturnToTheGame = 0;
    int AchievementSpaceMissions = 0;
    int AchievementPlanetPurchase = 0;
    int AchievementMaxLevelUpgrades = 0;
    int AchievementIdleLength = 0;

    void Fields(Archive& a);
};
