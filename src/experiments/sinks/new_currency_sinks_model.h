#pragma once

#include "experiments/core/experiment.h"

class Archive;

// What the diamond sinks remember. The counters are for analytics.
struct NewCurrencySinksModel : IExperimentDataModel {
    // The wheel, from before it had an experiment of its own.
    int SpinsNumber = 0;
    double LastSpinTimestamp = 0; // the first spin of the present free-spin day
    double LastSpinDoubleCoinsTime = 0;
    int CountOpenedRoulettePopup = 0;
    int CountOfUseRoulette = 0;
    bool FirstSpin = false;

    // The store ship.
    double LastSpaceStoreShipAppeared = 0;
    bool FirstUseSpaceStoreShip = false;
    int CountOpenedSpaceStoreShipPopup = 0;
    int CountOfUseSpaceStoreShipBoost = 0;

    // The capsule boost.
    double LastUseCapsuleProgressBoostTimestamp = 0;
    double LastUseFree = 0; // or when the wait for the first free one began
    double LastSkipCapsuleProgressBoostTimestamp = 0;
    int CountOpenedCapsuleBoostPopup = 0;
    int CountOfUseCapsuleBoost = 0;

    // The mission boost.
    bool IsMissionBoost = false;
    int CountOpenedMissionBoostPopup = 0;
    int CountOfUseMissionBoost = 0;

    bool RewardForAds = false; // the last capsule boost was earned with a video

    void Fields(Archive& a);
};
