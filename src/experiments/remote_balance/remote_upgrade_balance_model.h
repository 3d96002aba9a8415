#pragma once

#include "experiments/core/experiment.h"

#include <vector>

class Archive;

struct PlanetLevelInfo {
    static constexpr int firstLevel = 1;

    int PlanetId = 0;
    int LastLevelUp = firstLevel;

    void Fields(Archive& a);
};

struct RemoteUpgradeBalanceModel : IExperimentDataModel {
    // One entry for each planet that the table had when the player joined.
    std::vector<PlanetLevelInfo> PlanetsLevelInfo;

    void Initialize() override;
    void Fields(Archive& a);
};
