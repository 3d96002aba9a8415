#pragma once

#include "engine/core/callback.h"

#include <vector>

// Upgrades do not travel with the cloud copy. On the first start after a restore this pays back what they cost.
class GiveBackLostMoneyManager : public Owner {
public:
    explicit GiveBackLostMoneyManager(Callback<> onContinue) : onContinue(std::move(onContinue)) {}

    // Pays and saves at once. Play continues when the player has closed the popup, or now if nothing was owed; the
    // manager must be kept until then.
    void Restore();

private:
    void Refund();
    void ShowGainAndContinue();
    double AllCoins() const;

    Callback<> onContinue;
    std::vector<double> spendedCoins; // indexed by TypeCoins
    double spendedDiamonds = 0;
};
