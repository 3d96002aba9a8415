/*
 * Names the fields of the wheel's saved state for the archive.
 */
#include "experiments/roulette/transfer_roulette_model.h"

#include "engine/core/archive.h"

void TransferRouletteModel::Fields(Archive& a) {
    a("LastSpinTimestampFree", LastSpinTimestampFree);
    a("LastSpinTimestampReward", LastSpinTimestampReward);
    a("LastSpinDoubleCoinsTime", LastSpinDoubleCoinsTime);
    a("FirstSpin", FirstSpin);
    a("IsOpen", IsOpen);
    a("CountOpenedRoulettePopup", CountOpenedRoulettePopup);
    a("CountOfUseRoulette", CountOfUseRoulette);
    // Initialize sets this back to false, so a value taken from the archive lasts no longer than
    // until that call.
    a("IsAfterProfessorStep", IsAfterProfessorStep);
    a("OpenRouletteAfterProfessorStep", OpenRouletteAfterProfessorStep);
    a("CountFreeSpins", CountFreeSpins);
    a("CountPaidSpins", CountPaidSpins);
    a("CountRewardSpins", CountRewardSpins);
}
