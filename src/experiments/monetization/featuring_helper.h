#pragma once

// The widest experiment: its players get the monetization rebalance and the remote upgrade balance as well.
class FeaturingHelper {
public:
    static bool IsExperimentActive();
};
