#pragma once

#include <string>
#include <vector>

class Archive;

// The numbers of both are stored in saves.
enum class MissionType { SimpleMission = 0, RareMission = 1 };
enum class MissionRewardType { Coins = 0, Diamonds = 1, Creature = 2 };

struct MissionRewardData {
    MissionRewardType RewardType = MissionRewardType::Coins;
    double Value = 0; // 0 for a creature, which is chosen only when the rewards are taken

    void Fields(Archive& a);
};

// The rocket mission that was started last. It stays after its rewards are taken: only its timer says that it runs.
struct MissionData {
    ::MissionType MissionType = ::MissionType::SimpleMission;
    std::vector<MissionRewardData> MissionRewards = {};
    std::vector<std::string> AttachedFriends = {};
    std::string PlayerID = {};
    double Time = 0;

    void Fields(Archive& a);
};
