#pragma once

#include "engine/assets/sprite.h"

// Decides which currency's icon stands beside a reward's text. `Other` shows no text at all.
enum class TypeReward { Coin = 0, Diamond = 1, Creature = 2, Other = 3, EventCoin = 4, EventPoint = 5 };

// One reward to show. Whoever makes it has granted the reward already.
struct RewardItem {
    ::TypeReward TypeReward = ::TypeReward::Other;
    Sprite RewardSprite;
    std::string CountText;

    // The usual lines, with the amount in short form after `prefix`. Coins are the current planet's.
    static RewardItem Coins(double amount, std::string_view prefix = "");
    static RewardItem Diamonds(double amount, std::string_view prefix = "");
    static RewardItem DoubleCoins(std::string text = "");
};
