/*
 * Decides when the diamond sinks may be offered, what they cost and when they are free, and
 * records their use in the experiment's saved model. The state is mostly timestamps and counters
 * there: a question compares the clock with a stored time, an action stamps a time or raises a
 * count. GetCapsuleProgressBoost takes the payment and stamps the start from which
 * IsCapsuleProgressBoostActive measures. On the wheel, HasFreeSpin has to be asked before
 * GetSpinPrice, since it is what sets the spin count back to 0 after a day.
 */
#include "experiments/sinks/new_currency_sinks_helper.h"

#include "experiments/core/experiment_model.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "experiments/sinks/new_currency_sinks_model.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/diamond_store/diamond_payment.h"
#include "ui/popups/popup_system.h"

namespace {

using Sinks = NewCurrencySinksModel;
using Rebalance = MonetizationRebalanceHelper;

// Seconds.
constexpr double day = 86400;
constexpr double boostDuration = 30;
constexpr double rebalancedFreeBoostInterval = 6 * 3600;
constexpr double pauseAfterBoost = 120;
constexpr double pauseAfterRefusal = 90;
constexpr double storeShipInterval = 180;
// 29 May 2020. A clock that is earlier than this has never been set.
constexpr double earliestTrueTime = 1590723332;

constexpr int creaturesForBoost = 8;
constexpr int creaturesForRebalancedBoost = 6;
// Inclusive: with 10 items in region 0 the boost may still be offered, with 11 it may not.
constexpr int mostItemsForBoost = 10;

// Diamonds.
constexpr std::array spinPrices = {0, 2, 4, 8, 10};
constexpr int simpleMissionBoostPrice = 3;
constexpr int rareMissionBoostPrice = 5;

// Code that reaches through -> tests the handle first. Get, Set and Count are called untested, and
// give 0 or change nothing while no model is loaded.
constexpr ExperimentModel<Sinks> model{Experiment::NewCurrencySinks};

double Now() {
    return TimeController::Instance().GetCurrentTime();
}

// The classic boost counts only on a clock that has been set. Before that it is neither offered nor paid for.
bool IsClockSetForClassicBoost() {
    return Rebalance::IsExperimentActive() || Now() > earliestTrueTime;
}

// Until the server has told the time the clock stands where the last save left it, and the answer moves it on by all
// the time away: a boost begun before then would end at once. Neither offered nor taken for diamonds or free until
// then; one earned by a video is given, as the video was watched.
bool CanBoostRunWhole() {
    return SynchronizedTime::IsTimeSynced();
}

// The comparison is strict: 120 seconds after a stamp of 1000 this is still false at 1120 and true
// just after. A stamp of 0, one never set, lies so far back that on a clock that has been set the
// wait counts as over.
bool HasPassed(double seconds, double Sinks::*since) {
    return model && Now() > model.Get(since) + seconds;
}

int MissionBoostPrice(MissionType type) {
    if (type == MissionType::SimpleMission)
        return simpleMissionBoostPrice;
    return type == MissionType::RareMission ? rareMissionBoostPrice : 0;
}

} // namespace

bool NewCurrencySinksHelper::IsExperimentActive() {
    return ExperimentsSystem::IsExperimentActive(Experiment::NewCurrencySinks);
}

bool NewCurrencySinksHelper::IsCapsuleProgressBoostActive() {
    if (!model || !IsExperimentActive())
        return false;
    const double start = model->LastUseCapsuleProgressBoostTimestamp;
    if (!Rebalance::IsExperimentActive())
        return IsClockSetForClassicBoost() && Now() < start + boostDuration;
    // The length depends on how the last boost was got: one earned by a video runs 30 seconds
    // longer than GetTimeBoosterForAd says, another just as long as GetTimeBoosterRewardFree says.
    const double duration =
        model->RewardForAds ? Rebalance::GetTimeBoosterForAd() + boostDuration : Rebalance::GetTimeBoosterRewardFree();
    return Now() < start + duration;
}

bool NewCurrencySinksHelper::IsReadyCapsuleProgressBoost() {
    if (!model || !IsClockSetForClassicBoost() || !CanBoostRunWhole())
        return false;
    const bool isRebalanced = Rebalance::IsExperimentActive();
    const int creatures = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().GetNumberOpenedCreatures();
    if (creatures < (isRebalanced ? creaturesForRebalancedBoost : creaturesForBoost) ||
        GameHelper::GetCountGameItemsByRegion(0) > mostItemsForBoost)
        return false;
    // The rebalanced boost has no pause between offers: it is ready again as soon as the last one
    // has run out.
    if (isRebalanced)
        return !IsCapsuleProgressBoostActive();
    // The 120 seconds count from the start of the last boost, so after one of 30 seconds 90 more
    // must pass. A refusal has its own 90 seconds, and both waits must be over.
    return HasPassed(pauseAfterBoost, &Sinks::LastUseCapsuleProgressBoostTimestamp) &&
           HasPassed(pauseAfterRefusal, &Sinks::LastSkipCapsuleProgressBoostTimestamp);
}

bool NewCurrencySinksHelper::HasFreeCapsuleProgressBoost() {
    if (Rebalance::IsExperimentActive())
        return IsReadyCapsuleProgressBoost() && HasPassed(rebalancedFreeBoostInterval, &Sinks::LastUseFree);
    // Measured from the last classic boost of whatever kind, so a paid one or one earned by a
    // video also puts off the next free one by a day.
    return HasPassed(day, &Sinks::LastUseCapsuleProgressBoostTimestamp);
}

bool NewCurrencySinksHelper::GetCapsuleProgressBoost(bool withAds) {
    if (!model || !IsClockSetForClassicBoost() || (!withAds && !CanBoostRunWhole()))
        return false;
    // Written before the payment, which only a classic boost can fail, and the length of a classic
    // boost does not depend on this flag.
    model->RewardForAds = withAds;
    // Has to be asked before the start is stamped below, after which the answer would be false. A
    // free boost that is due is used up even if this one was earned by a video.
    if (HasFreeCapsuleProgressBoost())
        model->LastUseFree = Now();
    else if (!withAds && !Rebalance::IsExperimentActive() && !DiamondPayment::Pay(capsuleBoostPrice))
        return false;
    // Reached only when nothing is left to pay, so a boost that the player could not afford
    // neither starts nor counts.
    model->LastUseCapsuleProgressBoostTimestamp = Now();
    ++model->CountOfUseCapsuleBoost;
    ++PlayerData::DataStatistic().PlayerStatisticData().BubbleBoostActivatedDaily;
    return true;
}

void NewCurrencySinksHelper::SkipCapsuleProgressBoost() {
    model.Set(&Sinks::LastSkipCapsuleProgressBoostTimestamp, Now());
}

// With 0 in the field the 6-hour test would pass at once. Stamping the present time makes the
// player wait those hours out, and later calls do not push the wait back.
void NewCurrencySinksHelper::CheckFirstLastUseFree() {
    if (model && model->LastUseFree == 0)
        model->LastUseFree = Now();
}

void NewCurrencySinksHelper::OpenedCapsuleBoostPopup() {
    model.Count(&Sinks::CountOpenedCapsuleBoostPopup);
}

// The interval runs from StartSpaceStoreShip, so that has to be called when the ship sets out, or
// this goes on answering true. In the first session the ship does not come.
bool NewCurrencySinksHelper::CanStartSpaceStoreShip() {
    return IsExperimentActive() && HasPassed(storeShipInterval, &Sinks::LastSpaceStoreShipAppeared) &&
           PlayerData::DataStatistic().GetNowSession() > 1;
}

void NewCurrencySinksHelper::StartSpaceStoreShip() {
    model.Set(&Sinks::LastSpaceStoreShipAppeared, Now());
}

bool NewCurrencySinksHelper::IsFirstUseSpaceStoreShip() {
    return model.Get(&Sinks::FirstUseSpaceStoreShip);
}

void NewCurrencySinksHelper::SetFirstUseSpaceStoreShip() {
    model.Set(&Sinks::FirstUseSpaceStoreShip, true);
}

void NewCurrencySinksHelper::SetUseSpaceStoreShip() {
    model.Count(&Sinks::CountOfUseSpaceStoreShipBoost);
}

void NewCurrencySinksHelper::OpenedSpaceStoreShipPopup() {
    model.Count(&Sinks::CountOpenedSpaceStoreShipPopup);
}

void NewCurrencySinksHelper::SetActiveMissionBoost(bool value) {
    if (IsExperimentActive())
        model.Set(&Sinks::IsMissionBoost, value);
}

// The price follows the current mission: 3 diamonds for a simple one, 5 for a rare one, 0 for any
// other. The model is tested first, so that nothing is paid when the boost could not be recorded.
bool NewCurrencySinksHelper::GetMissionBoost() {
    if (!model ||
        !DiamondPayment::Pay(MissionBoostPrice(PlayerData::DataResources().GetCurrentMissionData().MissionType)))
        return false;
    model->IsMissionBoost = true;
    ++model->CountOfUseMissionBoost;
    return true;
}

void NewCurrencySinksHelper::OpenedMissionBoostPopup() {
    model.Count(&Sinks::CountOpenedMissionBoostPopup);
}

int NewCurrencySinksHelper::GetSpinPrice() {
    // The price climbs with the spins of the present day and stays at the last entry: 0 spins give
    // 0, 3 give 8, and 4 or 7 both give 10.
    return spinPrices[std::clamp<int>(model.Get(&Sinks::SpinsNumber), 0, spinPrices.size() - 1)];
}

bool NewCurrencySinksHelper::HasFreeSpin() {
    if (!HasPassed(day, &Sinks::LastSpinTimestamp))
        return false;
    // A time of 0 means that the new day has no spin yet. Until AddSpin stamps one, this method
    // keeps answering true.
    model->LastSpinTimestamp = 0;
    model->SpinsNumber = 0;
    return true;
}

void NewCurrencySinksHelper::AddSpin() {
    if (!model)
        return;
    ++model->SpinsNumber;
    ++model->CountOfUseRoulette;
    // Only the first spin of a day sets the time. Later ones raise the price but do not put off
    // the next free spin.
    if (model->LastSpinTimestamp == 0)
        model->LastSpinTimestamp = Now();
}

double NewCurrencySinksHelper::GetLastSpinDoubleCoinsTime() {
    return model.Get(&Sinks::LastSpinDoubleCoinsTime);
}

void NewCurrencySinksHelper::SetLastSpinDoubleCoinsTime(double time) {
    model.Set(&Sinks::LastSpinDoubleCoinsTime, time);
}

void NewCurrencySinksHelper::OpenedRoulettePopup() {
    model.Count(&Sinks::CountOpenedRoulettePopup);
}

// True once the first spin has been taken, not while it is still to come.
bool NewCurrencySinksHelper::IsFirstSpin() {
    return model.Get(&Sinks::FirstSpin);
}

void NewCurrencySinksHelper::HadFirstSpin() {
    model.Set(&Sinks::FirstSpin, true);
}
