/*
 * Holds the numbers of an event's economy: starting amber, incomes, egg prices, box times, restart
 * bonuses and store packs. Many functions first ask whether the current event is the New Year's,
 * which has its own tables and curve, so their results change with the current event. Init
 * replaces the ordinary egg curve with remote values; until it runs, the built-in coefficients
 * apply.
 */
#include "events/economy/event_balance.h"

#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace GameEvents {

namespace {

// An egg's price is a polynomial in its number. The highest power comes first.
constexpr std::array<float, 5> defaultEggCurve = {0.00941613f, -1.32f, 86.5f, -1079, 6605};
// Matched to the coefficients by position, so both arrays must keep the same order.
constexpr std::array<std::string_view, 5> eggCurveKeys = {"koef1_wor_event", "koef2_wor_event", "koef3_wor_event",
                                                          "koef4_wor_event", "koef5Constant_wor_event"};
// The curve dips before it climbs, so the eggs start past its lowest point.
constexpr int eggCurveStart = 8;
// A cubic, again from the highest power down. It is read without the offset above, so number 0
// costs the constant term, 800.
constexpr std::array<double, 4> newYearEggCurve = {0.000224, -1.01, 1714, 800};

// Indexed by creature id, from 0 to 11.
constexpr std::array<double, 12> newYearIncomes = {1,     2.7,   7,    17.6,   43,   103.2,
                                                   242.5, 557.8, 1255, 2760.9, 5798, 11595.9};
constexpr double clickShare = 0.25;
constexpr double boxHours = 2;
constexpr double newYearBoxHours = 3.5;
constexpr double secondsInHour = 3600;
// A tenth in single precision, which is a hair more: scores depend on it.
constexpr double scoreBonusPerRestart = 0.1f;

struct StorePack {
    int diamonds = 0;
    int secondsOfIncome = 0;
    int eggs = 0;
};
// Indexed by the value of EventStoreItemType, so the order must follow that enum. The first pack
// costs 59 diamonds and stands for 1800 seconds of income, or for 5 eggs.
constexpr std::array<StorePack, 3> storePacks = {{{59, 1800, 5}, {199, 7200, 15}, {389, 14400, 35}}};

std::array<float, 5> eggCurve = defaultEggCurve;

bool IsNewYear() {
    return GameEventSystem::GetCurrentEvent() == TypeGameEvent::NewYear2020;
}

template <class Coefficients>
double Polynomial(const Coefficients& coefficients, double x) {
    double value = 0;
    // Horner's scheme: coefficients 2, 3, 4 at x = 10 give 2, then 23, then 234.
    for (const double coefficient : coefficients)
        value = value * x + coefficient;
    return value;
}

StorePack PackOf(EventStoreItemType type) {
    // A negative value turns into a huge index, so it too falls through to the empty pack, whose
    // numbers are all 0.
    const auto index = static_cast<size_t>(type);
    return index < storePacks.size() ? storePacks[index] : StorePack();
}

} // namespace

void Balance::Init() {
    for (size_t index = 0; index < eggCurve.size(); ++index)
        eggCurve[index] = Services::Remote().GetFloat(eggCurveKeys[index], defaultEggCurve[index]);
}

double Balance::GetStartEventAmberCount() {
    return IsNewYear() ? 15000 : 2000;
}

double Balance::GetMaxWorkingTimeAmberBox() {
    return (IsNewYear() ? newYearBoxHours : boxHours) * secondsInHour;
}

double Balance::GetLongestWorkingTimeAmberBox() {
    // Takes the longer of the two whatever the current event is: 3.5 hours, or 12600 seconds.
    return std::max(newYearBoxHours, boxHours) * secondsInHour;
}

double Balance::GetAmbersPerSecond(int idCreature) {
    // An id past the table earns as much as the last creature, and a negative one as much as the
    // first.
    if (IsNewYear())
        return newYearIncomes[std::clamp<int>(idCreature, 0, newYearIncomes.size() - 1)];
    // Slightly more than doubles with each id: 1, 3, 7, 15.
    return std::exp2(idCreature + 1.0) - 1;
}

double Balance::GetAmbersForClick(int idCreature) {
    // Rounded up, so that even the first creature, at a quarter of 1, gives a whole amber.
    if (IsNewYear())
        return std::ceil(GetAmbersPerSecond(idCreature) * clickShare);
    // Grows by one every four ids: ids 0 to 2 give 1, and ids 3 to 6 give 2.
    return std::floor((idCreature + 1.0) * clickShare) + 1;
}

double Balance::GetPriceForEgg(int numberOfBought) {
    if (IsNewYear())
        return Polynomial(newYearEggCurve, numberOfBought);
    // With the built-in curve, number 0 is read at x = 8 and comes to about 2871.7, hence a price
    // of 2872.
    return std::ceil(Polynomial(eggCurve, static_cast<double>(numberOfBought) + eggCurveStart));
}

double Balance::GetInappAmberCount(int numberOfEggs) {
    // Needs a current event, since its data is dereferenced unchecked.
    return GetInappAmberCount(*GameEventSystem::GetCurrentGameEventData(), numberOfEggs);
}

double Balance::GetInappAmberCount(const EventDataWrapper& event, int numberOfEggs) {
    const int nextEgg = event.AmountOfBoughtEggs() + 1;
    double sum = 0;
    for (int egg = 0; egg <= numberOfEggs; ++egg)
        sum += GetPriceForEgg(nextEgg + egg);
    return sum;
}

double Balance::GetBonusAtomsForRestart(int amountRestarts) {
    // The bonus adds up rather than compounds: three restarts give about 1.3, not 1.331.
    return scoreBonusPerRestart * amountRestarts + 1;
}

double Balance::GetBonusAmbersForRestart(int amountRestarts) {
    // Without restarts this is 1, which leaves the sum in AmberPerSecond::Calculate as it is.
    return GetBonusPercentsAmbersForRestart() * amountRestarts + 1;
}

int Balance::GetEventStoreItemPrice(EventStoreItemType type) {
    return PackOf(type).diamonds;
}

int Balance::GetEventStoreItemAmberMultiplier(EventStoreItemType type) {
    return PackOf(type).secondsOfIncome;
}

int Balance::GetEventStoreItemAmberMultiplierForLongEvent(EventStoreItemType type) {
    // Counted in eggs, not in seconds of income: 5, 15 or 35.
    return PackOf(type).eggs;
}

} // namespace GameEvents
