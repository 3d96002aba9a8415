#pragma once

#include "experiments/core/experiment.h"

class Archive;

// What the wheel of fortune remembers. The counters are for analytics.
struct TransferRouletteModel : IExperimentDataModel {
    // When the waits for the free spin and for the video spin began; 0 once they are over.
    double LastSpinTimestampFree = 0;
    double LastSpinTimestampReward = 0;
    double LastSpinDoubleCoinsTime = 0;
    bool FirstSpin = false; // the guided first spin has been made
    bool IsOpen = false;    // the wheel's button has been revealed
    int CountOpenedRoulettePopup = 0;
    int CountOfUseRoulette = 0;
    bool IsAfterProfessorStep = false;      // the narrator has spoken of the wheel in this run
    int OpenRouletteAfterProfessorStep = 0; // 2 if the first opening followed that, 1 if not, 0 before it
    int CountFreeSpins = 0;
    int CountPaidSpins = 0;
    int CountRewardSpins = 0;

    void Initialize() override { IsAfterProfessorStep = false; }
    void Fields(Archive& a);
};
