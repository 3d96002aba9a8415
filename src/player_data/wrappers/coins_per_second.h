#pragma once

#include "engine/core/event.h"
#include "player_data/money.h"

#include <array>
#include <vector>

class PlanetItemWrapper;

// The passive income of the player's planets. The figures are kept without bonuses and multiplied when they are
// read, so a bonus that starts or ends needs no recalculation.
class CoinsPerSecond {
public:
    void CalculateCoinsPerSecond(bool withAction);
    Event<> CoinsPerSecondChangedEvent;

    // With every bonus: of the currency on show, of any currency, and of an owned planet.
    operator double() const;
    double GetCPSforCurrency(int currency) const;
    double operator[](int indexPlanet) const;

    // With the general factor alone.
    double GetCoinsPerSecondWithoutBonus() const;
    double GetCoinsPerSecondInPlanetWithoutBonus(int indexPlanet) const;

    // The income upgrades: a whole planet's, and that of a creature's region on the current planet.
    static float GetBonusAllRegion(PlanetItemWrapper* planet);
    static float GetRegionBonus(int idCreature);

    // What multiplies every income of coins. The full factor is the product of the other three.
    static double GetGeneralBonusFactor();
    static double GetTempBonusFactor();
    static double GetStrangeChestBonusFactor();
    static double GetFullBonusFactor();

private:
    double OfCurrencyOnShow() const;
    double OfPlanet(int indexPlanet) const;

    std::vector<double> coinsPerSecondByPlanets;
    std::array<double, numberOfCurrencies> cpsByCurrency = {};
};
