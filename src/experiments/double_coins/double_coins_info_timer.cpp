/*
 * Shows how much double-coin time is left and reacts when it starts or ends. Both components read
 * the state afresh at each clock update and keep no countdown of their own; the time comes from
 * DoubleMoneyManager for one and from StrangeChestController for the other. A change between
 * running and not running forces the income to be worked out again, and only then is an ended run
 * handled.
 */
#include "experiments/double_coins/double_coins_info_timer.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "experiments/double_coins/double_coins_popup_experiment.h"
#include "experiments/double_coins/double_money_manager.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/boosters/strange_chest_controller.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(DoubleCoinsInfoTimer);
REGISTER_COMPONENT(DoubleCoinsStrangeChestInfoTimer);

namespace {

void RecalculateIncome() {
    PlayerData::DataResources().CoinsPerSecond().CalculateCoinsPerSecond(true);
}

} // namespace

void DoubleCoinsInfoTimer::Fields(Binder& b) {
    b("isExperiment", isExperiment)("timeText", timeText)("timerPanel", timerPanel).Optional("fillImage", fillImage);
    b.Action("OnClick", this, &DoubleCoinsInfoTimer::OnClick);
}

void DoubleCoinsInfoTimer::OnCreate() {
    if (isExperiment != MonetizationRebalanceHelper::IsExperimentActive())
        node->Destroy();
}

void DoubleCoinsInfoTimer::OnStart() {
    // The clock calls on while the node is hidden, which a frame hook would not.
    TimeController::Instance().OnUpdateEvent.Add(this, &DoubleCoinsInfoTimer::Refresh);
    // Called at once so that the panel is right before the first clock update.
    Refresh();
}

void DoubleCoinsInfoTimer::Refresh() {
    const bool isRunning = DoubleMoneyManager::IsRunning();
    const double left = DoubleMoneyManager::TimeLeft();
    timerPanel->SetActive(isRunning);
    if (isRunning)
        timeText->SetText(GameHelper::GetTimeStringMinutesSeconds(left, true));
    if (fillImage)
        fillImage->SetFillAmount(static_cast<float>(left / MonetizationRebalanceHelper::GetMaxTime2x()));

    // Because wasRunning begins as false, a run already under way at the first refresh also forces
    // a recalculation.
    if (std::exchange(wasRunning, isRunning) != isRunning)
        RecalculateIncome();
    if (DoubleMoneyManager::HasRunOut())
        HandleEnd();
}

// Refresh comes here at each update while a finished timer exists, so both branches must make sure
// that they act once. The plain one removes the timer. The rebalance keeps it and relies on the
// popup, which moves TypeView from Running to EndShown as it opens.
void DoubleCoinsInfoTimer::HandleEnd() {
    if (!isExperiment) {
        TimeController::Instance().DestroyTimer(GameHelper::Get2xTimer());
        DoubleMoneyManager::TryOpenOfferContinueX2Popup();
    } else if (MonetizationRebalanceHelper::TypeView() == DoubleCoinsPopupExperiment::Running) {
        OnClick();
    }
}

void DoubleCoinsInfoTimer::OnClick() {
    if (!PopupSystem::Instance().IsPopupOpened<DoubleCoinsPopupExperiment>())
        PopupSystem::Instance().OpenPopup<DoubleCoinsPopupExperiment>();
}

void DoubleCoinsStrangeChestInfoTimer::Fields(Binder& b) {
    b("timeText", timeText);
}

void DoubleCoinsStrangeChestInfoTimer::OnStart() {
    TimeController::Instance().OnUpdateEvent.Add(this, &DoubleCoinsStrangeChestInfoTimer::Refresh);
    Refresh();
}

void DoubleCoinsStrangeChestInfoTimer::Refresh() {
    const bool applies = StrangeChestController::IsActiveX2Coins() && !GameHelper::IsOnEventRewardPlanet();
    // The node's own active flag serves as the previous state, so this comparison has to come
    // before SetActive.
    if (applies != node->IsActive())
        RecalculateIncome();
    SetActive(applies);
    if (applies)
        timeText->SetText(
            GameHelper::GetTimeStringLikeTimer(StrangeChestController::GetTimeX2CoinsLeft(), false, true));
}
