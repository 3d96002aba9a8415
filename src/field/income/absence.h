#pragma once

#include <map>
#include <optional>

#include "player_data/money.h"

// Time that the player spent away, and has not been paid for yet.
//
// It is measured the instant the server tells the time. A frame later a save may have moved the time of the last
// save, and the clock will have stopped the doubling timers that ran out meanwhile.
struct Absence {
    // Measures at every answer of the server from now on. Call it once, before anything else listens to the clock.
    static void Watch();
    // How far the latest answer was from the last save before it, settled or not.
    static double SecondsBeforeLastSync();
    // Hands over all that is unsettled, up to now. A player who has never saved has not been away.
    static std::optional<Absence> Take();
    // Drops what is unsettled, as a new process would start with nothing measured.
    static void Forget();

    double seconds = 0;
    // How long each doubling had still to run when the player left; never below 0.
    std::map<TypeCoins, double> doubleCoinsLeft;
    double strangeChestLeft = 0;
    double boosterLeft = 0;
};
