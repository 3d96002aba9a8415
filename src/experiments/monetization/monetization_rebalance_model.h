#pragma once

#include "experiments/core/experiment.h"

class Archive;

// The settings and the state of the monetization rebalance. Times are in seconds.
struct MonetizationRebalanceModel : IExperimentDataModel {
    // The capsule boost: whether its first offer has been shown, and how long it runs for a video and for free.
    bool IsFirstCapsuleBoost = false;
    int TimeBoosterForAd = 90;
    int TimeBoosterRewardFree = 30;

    // Double coins: the most that can be banked, what a video adds, the videos of this run, and the popup's face.
    float MaxTime2x = 3600;
    float UpTime2x = 600;
    int CountActive2x = 0;
    int TypeView = 0;

    // The daily offers: whether one is being bought, the days that have passed, and when this one began.
    bool IsOfferReward = false;
    int CountDay = 0;
    double LastDay = -1;

    void Fields(Archive& a);
};
