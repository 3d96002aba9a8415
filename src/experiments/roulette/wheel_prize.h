#pragma once

#include "store/rewards/reward_item.h"

// What one of the wheel's ten sectors pays the player as things stand.
struct WheelPrize {
    static constexpr int sectorCount = 10;
    // Where the guided first spin lands.
    static constexpr int bestSector = 9;
    // The price of a spin, of which the diamond sectors pay multiples.
    static constexpr int diamondBet = 2;

    // The sector for a draw from 0 to 1.
    static int SectorOfDraw(float draw);
    static WheelPrize OfSector(int sector);

    void Grant() const;
    TypeReward Kind() const { return Line.TypeReward; }
    bool IsDoubleCoins() const { return Kind() == TypeReward::Other; }

    RewardItem Line;
    double Count = 0; // Coins, diamonds, a creature's id, or seconds of double coins.
};
