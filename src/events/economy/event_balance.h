#pragma once

class EventDataWrapper;

enum class EventStoreItemType { Small = 0, Medium = 1, Large = 2 };

namespace GameEvents {

// The prices and incomes of the event planets, in amber. While the New Year event is the current one, all of them take
// their New Year form, whichever event asks.
class Balance {
public:
    // Takes the eggs' price curve from the remote settings.
    static void Init();

    static double GetStartEventAmberCount();
    // In seconds of income: what the amber box holds, and the gift for a new creature.
    static double GetMaxWorkingTimeAmberBox();
    // The most of either form, for a save that may come from the New Year's time or another's.
    static double GetLongestWorkingTimeAmberBox();
    static double GetNewCreatureAmberBonusMultiplier() { return 900; }

    // What one creature earns.
    static double GetAmbersPerSecond(int idCreature);
    static double GetAmbersForClick(int idCreature);

    // The first egg of a run is number 1.
    static double GetPriceForEgg(int numberOfBought);
    // What the current event's next eggs would cost: that many, and one more for good measure.
    static double GetInappAmberCount(int numberOfEggs);
    // The same for the eggs of that event.
    static double GetInappAmberCount(const EventDataWrapper& event, int numberOfEggs);

    // The factors on score and on income after so many rebuilds of the planet, and what one adds to the latter.
    static double GetBonusAtomsForRestart(int amountRestarts);
    static double GetBonusAmbersForRestart(int amountRestarts);
    static double GetBonusPercentsAmbersForRestart() { return 0.1; }

    // A store pack's price in diamonds, and its worth in seconds of income or, in a long event, in eggs.
    static int GetEventStoreItemPrice(EventStoreItemType type);
    static int GetEventStoreItemAmberMultiplier(EventStoreItemType type);
    static int GetEventStoreItemAmberMultiplierForLongEvent(EventStoreItemType type);
};

} // namespace GameEvents
