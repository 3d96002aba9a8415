#pragma once

#include <limits>

// Double coins: a saved timer, one for each currency, while which that currency's income is doubled.
class DoubleMoneyManager {
public:
    // All of this is about the currency on show. A timer has run out only until somebody removes it.
    static bool IsRunning();
    static bool HasRunOut();
    // Seconds, and never below 0.
    static double TimeLeft();
    // Starts it, or adds to what is left, up to `most` in all. Saves nothing.
    static void Extend(double seconds, double most = std::numeric_limits<double>::infinity());

    // It has run out: offers more for a video when the screen is clear. The rebalance has a popup of its own for that.
    static void TryOpenOfferContinueX2Popup();
};
