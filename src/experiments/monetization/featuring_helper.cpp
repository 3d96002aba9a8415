/*
 * Asks ExperimentsSystem whether the player's active experiments include Featuring.
 */
#include "experiments/monetization/featuring_helper.h"

#include "experiments/experiments_system.h"

bool FeaturingHelper::IsExperimentActive() {
    return ExperimentsSystem::IsExperimentActive(Experiment::Featuring);
}
