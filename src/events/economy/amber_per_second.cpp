/*
 * Adds up what the creatures earn, scales the sum by the restart bonus and tells the listeners.
 */
#include "events/economy/amber_per_second.h"

#include "events/economy/event_balance.h"
#include "events/saves/event_data_wrapper.h"
#include "experiments/new_year/new_year_features_helper.h"

void AmberPerSecond::Calculate() {
    amberPerSecond = 0;
    for (const auto& creature : data.GetCreatures())
        amberPerSecond += GameEvents::Balance::GetAmbersPerSecond(creature->Id);
    amberPerSecond *= GameEvents::Balance::GetBonusAmbersForRestart(data.GetAmountOfRestartsEvent());
    OnAmberPerSecondChangedEvent.Raise();
}

// Applied when the income is read, not in Calculate, so a change of booster counts at once but
// raises no event.
double AmberPerSecond::GetAmberBonusFactor() {
    return NewYearFeaturesHelper::IsBoosterActive(NewYearBoosterType::MagicSnow) ? 2 : 1;
}
