#pragma once

#include "engine/assets/sprite.h"
#include "game_data/kinds.h"
#include "player_data/money.h"

#include <string>
#include <vector>

class Archive;

// One level of an achievement.
struct AchievementDBItem {
    std::string Name;
    std::string AndroidKey; // Its id in the games service.
    std::string IosKey;
    Sprite Icon;
    double TargetValue = 0;
    int RewardLevel = 0;

    const std::string& GetKey() const { return AndroidKey; }

    void Fields(Archive& a);
};

// The levels of one kind of achievement, from level 0. Asking for a level that is not there throws.
struct GroupAchievements {
    ::TypeAchievement TypeAchievement = ::TypeAchievement::Click;
    std::vector<AchievementDBItem> Achievements;

    int GetNumberOfAchievements() const { return static_cast<int>(Achievements.size()); }
    const AchievementDBItem& GetAchievement(int level) const { return Achievements.at(level); }
    const AchievementDBItem& operator[](int level) const { return GetAchievement(level); }

    const std::string& GetKey(int level) const { return GetAchievement(level).GetKey(); }
    // -1 for a key of another group.
    int GetLevelByKey(std::string_view key) const;

    // In the player's language.
    std::string GetNameOfAchievment(int level) const;
    std::string GetDescriptionOfAchievment(int level) const;

    void Fields(Archive& a);
};

struct AchievementReward {
    TypeMoney MoneyType = TypeMoney::Free;
    double Amount = 0;

    void Fields(Archive& a);
};

// The achievement table. The experiments that are active at its first use choose its variant for the whole run.
class AchievementDataBase {
public:
    static const AchievementDataBase& Current();

    const GroupAchievements* GetGroupOfAchivements(TypeAchievement type) const;
    int GetNumberOfGroups() const { return static_cast<int>(All.size()); }
    // The levels of all groups together.
    int GetNumberOfAchievements() const;
    // Reward levels count from 1. One that is not there is logged, and gives nothing.
    AchievementReward GetRewardByLevel(int level) const;

    void Fields(Archive& a);

    std::vector<GroupAchievements> All;
    std::vector<AchievementReward> RewardsByLevel;
};
