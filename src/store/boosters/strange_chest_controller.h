#pragma once

#include <vector>

enum class StrangeChestType { Coins = 0, Diamonds = 1, Creature = 2, X2Coins = 3 };

// One line of what a strange chest held.
struct StrangeChestRewardItem {
    StrangeChestType RewardType = StrangeChestType::Coins;
    double CountReward = 0; // Coins, diamonds, or creatures of this id.
    int IdCreature = 0;
    double X2CoinsTime = 0; // Seconds.
};

// The strange chest from the diamond store: diamonds, an hour's coins, twenty creatures and two days of double income.
class StrangeChestController {
public:
    // Grants all of it at once, wherever the player is. Saves nothing.
    static void GetStrangeChest();
    // Shows what the last chest of this run held, if there was one.
    static void OpenStrangeChestPopup();
    static const std::vector<StrangeChestRewardItem>& Rewards() { return rewardList; }

    static bool IsActiveX2Coins();
    // Seconds; 0 when it is not running.
    static double GetTimeX2CoinsLeft();

    // Whether the store has it as news for the player.
    static bool IsChestFirstAppearedInStore();

private:
    static void GetCreaturesReward();

    static inline std::vector<StrangeChestRewardItem> rewardList;
};
