/*
 * Answers for the experiment's state, its free-chest timer and the last level-up of a planet. The
 * level methods go through FindPlanet, which yields null when the model or the planet's entry is
 * absent; reads then fall back to the first level and writes are dropped.
 */
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"

#include "experiments/experiments_system.h"
#include "experiments/monetization/featuring_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_model.h"
#include "player_data/clock/time_controller.h"

namespace {

constexpr double firstChestDelay = 6 * 3600;
constexpr double nextChestDelay = 24 * 3600;

PlanetLevelInfo* FindPlanet(int planetId) {
    auto* model = ExperimentsSystem::GetExperimentData<RemoteUpgradeBalanceModel>(Experiment::RemoteUpgradeBalance);
    if (!model)
        return nullptr;
    const auto found = std::ranges::find(model->PlanetsLevelInfo, planetId, &PlanetLevelInfo::PlanetId);
    // The pointer leads into the model's vector, so it must not be kept across a change of that
    // vector.
    return found == model->PlanetsLevelInfo.end() ? nullptr : &*found;
}

} // namespace

bool RemoteUpgradeBalanceHelper::IsExperimentActive() {
    return FeaturingHelper::IsExperimentActive() ||
           ExperimentsSystem::IsExperimentActive(Experiment::RemoteUpgradeBalance);
}

void RemoteUpgradeBalanceHelper::CheckNewDelayFreeChest() {
    // An existing timer is left alone, so repeated checks do not lengthen the wait.
    if (!TimeController::Instance().GetTimer(TypeTimer::CreaturesChest))
        ApplyNewDelayFreeChest();
}

void RemoteUpgradeBalanceHelper::ApplyNewDelayFreeChest() {
    ITimeController& clock = TimeController::Instance();
    const auto previous = clock.GetTimer(TypeTimer::CreaturesChest);
    if (previous)
        clock.DestroyTimer(previous);
    // Called with no timer, this starts a wait of 21600 seconds.
    clock.CreateTimer(TypeTimer::CreaturesChest, previous ? nextChestDelay : firstChestDelay);
}

int RemoteUpgradeBalanceHelper::GetLastLevelUp(int planetId) {
    const PlanetLevelInfo* const planet = FindPlanet(planetId);
    return planet ? planet->LastLevelUp : PlanetLevelInfo::firstLevel;
}

void RemoteUpgradeBalanceHelper::SetLastLevelUp(int planetId, int level) {
    // The level is stored as given, with no check of its range or against the old value.
    if (PlanetLevelInfo* const planet = FindPlanet(planetId))
        planet->LastLevelUp = level;
}
