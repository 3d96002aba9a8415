#pragma once

#include "game_data/kinds.h"

struct ImprovementLevelInfo;

// The creature that the quick-buy button proposes: the best value for its price, or else merely the cheapest.
struct OptimalCreature {
    int id = 0;
    bool isBest = false;

    bool operator==(const OptimalCreature&) const = default;
};

// Every price and income of the planets. There are two economies: the classic one, where each planet starts from what
// the one before it earns when full, and the remote balance, where the planet table states each main planet's curves.
class Balance {
public:
    // Coins per second of one creature: plain, with the planet's income upgrade, and from a base income in hand.
    static double GetCreatureIncome(int idPlanet, int idCat);
    static double GetCreatureIncomeWithCPSBonus(int idPlanet, int idCat);
    static double ScaleCreatureIncome(int idPlanet, double income, int idCat);
    // What the planet before this one earns when it is full.
    static double EstimatePlanetIncome(int idPlanet);

    // Prices, in coins unless the name or the upgrade's level says otherwise.
    static double GetCreaturePrice(int idPlanet, int idCat, int countBought);
    static int GetCreatureCrystalPrice(int idPlanet, int idCat, int countBought);
    static double GetPlanetPrice(int idPlanet);
    static double GetUpgradePrice(int idPlanet, const ImprovementLevelInfo& upgradeInfo, TypeImprovement type,
                                  int level);
    // To whole units, thousands, millions and so on, whichever leads; halves go to the even neighbour.
    static double RoundPrice(double price);

    // On the current planet.
    static OptimalCreature GetOptimalCreatureId();
    static int GetBoughtTimes(int idCat);

    // Durations are in seconds.
    static double GetMegaTapDuration() { return 4 * 3600; }
    static double GetStrangeChestX2CoinsDuration() { return 48 * 3600; }
    static int GetEventFullRewardScore(bool isLongEvent) { return isLongEvent ? 30000 : 10000; }
    static float GetDiamondSafeMultiplier() { return 3.5f; }

    // The planets' estimates are worked out at first need and kept. These work them out now, and forget them.
    static void CalculateBalance();
    static void Reset();
};
