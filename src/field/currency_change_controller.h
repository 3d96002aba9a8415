#pragma once

#include "engine/core/event.h"
#include "player_data/money.h"

// Keeps the coin currency that the game shows and spends: the current planet's, or the first one on the space map.
class CurrencyChangeController {
public:
    static TypeCoins Currency() { return currency; }
    // Carries the id of the planet whose currency it now is.
    static inline Event<int> OnCurrencyChange;

    static void HandleOpenedPlanet();
    static void HandleClosedPlanet();
    // Back to the first currency, as a new process would start.
    static void Reset() { currency = TypeCoins::Default; }

private:
    static inline TypeCoins currency = TypeCoins::Default;
};
