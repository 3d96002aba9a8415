/*
 * Gives access to the settings and state in the rebalance's model, through a single handle that
 * stands for it. The offer cycle is the part that depends on time: OfferDay moves it on when
 * asked, and Profit and AddStatisticBuyOffer go through it. An offer purchase is tracked by a mark
 * that is set when it begins and cleared at its end.
 */
#include "experiments/monetization/monetization_rebalance_helper.h"

#include "experiments/core/experiment_model.h"
#include "experiments/monetization/featuring_helper.h"
#include "experiments/monetization/monetization_rebalance_model.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"

namespace {

using Rebalance = MonetizationRebalanceModel;

constexpr double offerDaySeconds = 86400;
// One entry for each day of the cycle; the size of the array also sets its length.
constexpr std::array profitByDay = {2.0f, 2.5f, 3.0f, 2.0f, 4.0f};

constexpr ExperimentModel<Rebalance> model{Experiment::MonetizationRebalance};

double Now() {
    return TimeController::Instance().GetCurrentTime();
}

} // namespace

bool MonetizationRebalanceHelper::IsExperimentActive() {
    return FeaturingHelper::IsExperimentActive() ||
           ExperimentsSystem::IsExperimentActive(Experiment::MonetizationRebalance);
}

bool MonetizationRebalanceHelper::IsFirstCapsuleBoost() {
    return model.Get(&Rebalance::IsFirstCapsuleBoost);
}

void MonetizationRebalanceHelper::SetIsFirstCapsuleBoost(bool value) {
    model.Set(&Rebalance::IsFirstCapsuleBoost, value);
}

int MonetizationRebalanceHelper::GetTimeBoosterForAd() {
    return model.Get(&Rebalance::TimeBoosterForAd);
}

int MonetizationRebalanceHelper::GetTimeBoosterRewardFree() {
    return model.Get(&Rebalance::TimeBoosterRewardFree);
}

float MonetizationRebalanceHelper::GetMaxTime2x() {
    return model.Get(&Rebalance::MaxTime2x);
}

float MonetizationRebalanceHelper::GetUpTime2x() {
    return model.Get(&Rebalance::UpTime2x);
}

int MonetizationRebalanceHelper::GetCountActive2x() {
    return model.Get(&Rebalance::CountActive2x);
}

void MonetizationRebalanceHelper::AddCountActive2x() {
    model.Count(&Rebalance::CountActive2x);
}

int MonetizationRebalanceHelper::TypeView() {
    return model.Get(&Rebalance::TypeView);
}

void MonetizationRebalanceHelper::SetTypeView(int value) {
    model.Set(&Rebalance::TypeView, value);
}

int MonetizationRebalanceHelper::OfferDay() {
    if (!model)
        return 0;
    // A negative LastDay means that the cycle has not begun, so the first question starts day 0.
    if (model->LastDay < 0) {
        model->LastDay = Now();
        return 0;
    }
    // However long the absence, one day is added and the new one begins now. A CountDay of 7 gives
    // 7 % 5 = 2, for which the profit is 3.
    if (Now() > model->LastDay + offerDaySeconds) {
        model->LastDay = Now();
        ++model->CountDay;
    }
    return std::max(model->CountDay, 0) % static_cast<int>(profitByDay.size());
}

double MonetizationRebalanceHelper::CheckNextDay() {
    return model ? offerDaySeconds : 0;
}

double MonetizationRebalanceHelper::GetNextDay() {
    // This does not begin a new day, so the result can be negative until OfferDay is next asked.
    // With LastDay at 1000 and the clock at 50000 it is 37400.
    return model ? model->LastDay + offerDaySeconds - Now() : 0;
}

float MonetizationRebalanceHelper::Profit() {
    return model ? profitByDay[OfferDay()] : 1;
}

void MonetizationRebalanceHelper::SetOfferReward() {
    model.Set(&Rebalance::IsOfferReward, true);
}

void MonetizationRebalanceHelper::CancelOfferReward() {
    model.Set(&Rebalance::IsOfferReward, false);
}

bool MonetizationRebalanceHelper::IsOfferReward(std::string_view key, bool isEndOffer) {
    // Another product returns here, so asking about it does not clear the mark.
    if (std::ranges::count(OfferProducts, key) == 0 || !model.Get(&Rebalance::IsOfferReward))
        return false;
    if (isEndOffer)
        model->IsOfferReward = false;
    return true;
}

void MonetizationRebalanceHelper::AddStatisticBuyOffer() {
    if (model)
        PlayerData::DataStatistic().AddCountBuyOfferDay(OfferDay());
}
