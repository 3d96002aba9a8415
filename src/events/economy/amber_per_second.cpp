#include "events/economy/amber_per_second.h"

#include "events/economy/event_balance.h"
#include "events/saves/event_data_wrapper.h"
#include "player_data/clock/time_controller.h"

void AmberPerSecond::Calculate() {
    amberPerSecond = 0;
    for (const auto& creature : data.GetCreatures())
        amberPerSecond += GameEvents::Balance::GetAmbersPerSecond(creature->Id);
    amberPerSecond *= GameEvents::Balance::GetBonusAmbersForRestart(data.GetAmountOfRestartsEvent());
    OnAmberPerSecondChangedEvent.Raise();
}

double AmberPerSecond::GetAmberBonusFactor() {
    // TODO(new_year): ask NewYearFeaturesHelper::IsBoosterActive(MagicSnow), which is this same test.
    const auto magicSnow = TimeController::Instance().GetTimer(TypeTimer::MagicSnowBooster);
    return magicSnow && !magicSnow->IsDone() ? 2 : 1;
}
