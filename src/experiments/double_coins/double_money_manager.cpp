/*
 * Derives the whole state of double coins from the one timer that GameHelper returns, which Extend
 * replaces with a new one before the income is worked out again.
 */
#include "experiments/double_coins/double_money_manager.h"

#include "experiments/double_coins/double_coins_popup.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "field/currency_change_controller.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/ads/player_video_ads_data_wrapper.h"
#include "store/ads/rewarded_video.h"
#include "ui/popups/popup_system.h"

namespace {

constexpr float offerDelay = 2;

// Handed over as a function, so that it can be asked later than the request, when a new run may
// have begun.
bool CanOfferMore() {
    return !DoubleMoneyManager::IsRunning() && RewardedVideo::IsReady() &&
           PlayerData::DataVideoAds().IsAdAvailable(TypeAdWarning::x2BenefitUpgrade);
}

} // namespace

bool DoubleMoneyManager::IsRunning() {
    const std::shared_ptr<TimerObject> timer = GameHelper::Get2xTimer();
    return timer && !timer->IsDone();
}

// A missing timer is neither running nor run out, so this is not the opposite of IsRunning.
bool DoubleMoneyManager::HasRunOut() {
    const std::shared_ptr<TimerObject> timer = GameHelper::Get2xTimer();
    return timer && timer->IsDone();
}

double DoubleMoneyManager::TimeLeft() {
    const std::shared_ptr<TimerObject> timer = GameHelper::Get2xTimer();
    return timer ? std::max(TimeController::Instance().GetTimeLeft(timer), 0.0) : 0;
}

void DoubleMoneyManager::Extend(double seconds, double most) {
    ITimeController& clock = TimeController::Instance();
    // Read before the old timer goes, since TimeLeft depends on it. With 3200 seconds left, 600
    // more and a limit of 3600, the new length is 3600, not 3800.
    const double length = std::min(TimeLeft() + seconds, most);
    if (const std::shared_ptr<TimerObject> old = GameHelper::Get2xTimer())
        clock.DestroyTimer(old);
    clock.CreateTimer(TypeTimer::DoubleCoinsTimer, length, {static_cast<int>(CurrencyChangeController::Currency())});
    PlayerData::DataResources().CoinsPerSecond().CalculateCoinsPerSecond(true);
}

void DoubleMoneyManager::TryOpenOfferContinueX2Popup() {
    if (MonetizationRebalanceHelper::IsExperimentActive())
        return;
    PopupSystem::Instance().GetLonelyPopupsManager().OpenLonelyPopup<OfferContinueX2Popup>(Application(), CanOfferMore,
                                                                                           nullptr, offerDelay);
}
