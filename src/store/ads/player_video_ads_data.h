#pragma once

#include <string>
#include <vector>

class Archive;

// The rewarded videos that the player has watched, and the quota settings that the player follows.
struct PlayerVideoAdsData {
    // Both are indexed by TypeAdWarning, and grow together when a higher placement is first used.
    std::vector<double> AdLastUse = std::vector<double>(7);
    std::vector<int> AdCounter = std::vector<int>(7);
    float TimerRechargeTime = 240;
    int MaxAllowedAdShows = 1;
    int SettingsVersion = -1;
    int IdQuota = -1;
    float AllAdsTimerRechargeTime = 1;
    int AllMaxAllowedAdShows = 1000;
    double AllAdLastUse = 0;
    std::string NewInterstitialModelGroup; // "A" or "B" once drawn
    bool SeenInterstitialNormaly = false;

    void Fields(Archive& a);
};
