/*
 * Counts taps in a row on one creature; another id or a pause of two seconds starts the count
 * again.
 */
#include "events/field/tap_series.h"

namespace {

constexpr int tapsForCombo = 15;
constexpr int tapsInCombo = 5;
constexpr float longestPauseSeconds = 2;

} // namespace

bool TapSeries::Count(int idCreature) {
    if (std::exchange(idClickingCreature, idCreature) != idCreature)
        countCreatureClick = 0;
    // The count runs round 20: 15 to 19 are the combo, and the next tap returns it to 0.
    countCreatureClick = (countCreatureClick + 1) % (tapsForCombo + tapsInCombo);
    timeOut.Kill();
    timeOut = Tween::Call(this, longestPauseSeconds, [this] { countCreatureClick = 0; });
    return countCreatureClick == tapsForCombo;
}

bool TapSeries::IsComboRunning() const {
    return countCreatureClick >= tapsForCombo;
}
