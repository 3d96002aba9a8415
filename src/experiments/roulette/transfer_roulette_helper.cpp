/*
 * Keeps the waits and counters of the wheel in the experiment's model. A wait is a timestamp:
 * BeginWait writes the current time, and EndWaitIfOver resets it to 0 once enough seconds have
 * passed. The Has methods therefore change state when they answer true.
 */
#include "experiments/roulette/transfer_roulette_helper.h"

#include "experiments/core/experiment_model.h"
#include "experiments/roulette/transfer_roulette_model.h"
#include "player_data/clock/time_controller.h"
#include "store/ads/video_buttons.h"

namespace {

using Wheel = TransferRouletteModel;

constexpr double freeSpinWait = 86400;
constexpr double rewardSpinWait = 600;
constexpr double freeSpinTestWait = 180;
constexpr double rewardSpinTestWait = 60;

constexpr ExperimentModel<Wheel> model{Experiment::TransferRoulette};

bool EndWaitIfOver(double Wheel::*stamp, double seconds) {
    // The comparison is strict: a free wait begun at 1000 still holds at 87400 and is over just
    // after. A stamp of 0 passes as soon as the clock itself exceeds the wait.
    if (!model || TimeController::Instance().GetCurrentTime() <= model.Get(stamp) + seconds)
        return false;
    model.Set(stamp, 0.0);
    return true;
}

void BeginWait(double Wheel::*stamp) {
    // A wait that is already running keeps its start, so a further spin does not prolong it.
    if (model.Get(stamp) == 0)
        model.Set(stamp, TimeController::Instance().GetCurrentTime());
}

void CountSpin(int Wheel::*kind) {
    model.Count(&Wheel::CountOfUseRoulette);
    model.Count(kind);
}

} // namespace

bool TransferRouletteHelper::IsExperimentActive() {
    return ExperimentsSystem::IsExperimentActive(Experiment::TransferRoulette);
}

bool TransferRouletteHelper::HasFreeSpin() {
    return EndWaitIfOver(&Wheel::LastSpinTimestampFree, freeSpinWait);
}

bool TransferRouletteHelper::HasRewardSpin() {
    // Without a loaded video the wait is not looked at, so its stamp stays as it is.
    return WaitAdsButton::IsAdsLoaded() && IsRewardWaitOver();
}

bool TransferRouletteHelper::IsRewardWaitOver() {
    return EndWaitIfOver(&Wheel::LastSpinTimestampReward, rewardSpinWait);
}

bool TransferRouletteHelper::HasFreeSpinTest() {
    // Uses the same stamp as HasFreeSpin, so a true answer here ends the daily wait too.
    return EndWaitIfOver(&Wheel::LastSpinTimestampFree, freeSpinTestWait);
}

bool TransferRouletteHelper::HasRewardSpinTest() {
    return WaitAdsButton::IsAdsLoaded() && EndWaitIfOver(&Wheel::LastSpinTimestampReward, rewardSpinTestWait);
}

void TransferRouletteHelper::AddSpinFree() {
    CountSpin(&Wheel::CountFreeSpins);
    BeginWait(&Wheel::LastSpinTimestampFree);
}

void TransferRouletteHelper::AddSpinReward() {
    CountSpin(&Wheel::CountRewardSpins);
    BeginWait(&Wheel::LastSpinTimestampReward);
}

void TransferRouletteHelper::AddPainSpin() {
    CountSpin(&Wheel::CountPaidSpins);
}

void TransferRouletteHelper::OpenedRoulettePopup() {
    // Must come before the count below, which marks the first opening as past.
    if (model.Get(&Wheel::CountOpenedRoulettePopup) == 0)
        model.Set(&Wheel::OpenRouletteAfterProfessorStep, IsAfterProfessorStep() ? 2 : 1);
    model.Count(&Wheel::CountOpenedRoulettePopup);
}

bool TransferRouletteHelper::IsFirstSpin() {
    return model.Get(&Wheel::FirstSpin);
}

void TransferRouletteHelper::HadFirstSpin() {
    model.Set(&Wheel::FirstSpin, true);
}

bool TransferRouletteHelper::IsOpen() {
    return model.Get(&Wheel::IsOpen);
}

void TransferRouletteHelper::HadOpen() {
    model.Set(&Wheel::IsOpen, true);
}

bool TransferRouletteHelper::IsAfterProfessorStep() {
    return model.Get(&Wheel::IsAfterProfessorStep);
}

void TransferRouletteHelper::SetIsAfterProfessorStep(bool value) {
    model.Set(&Wheel::IsAfterProfessorStep, value);
}
