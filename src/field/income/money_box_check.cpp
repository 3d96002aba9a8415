/*
 * Takes the player's unsettled absence and turns it into box contents, a payment and, where
 * needed, a popup. Check settles at once if the clock is synchronized; otherwise, if a money box
 * is available, it pauses and waits for the server's time. Settle fills the boxes first and then
 * lets PayOut decide by the state of the current box. Two scopes hold the pending waits, one for
 * the clock and one for other popups to close.
 */
#include "field/income/money_box_check.h"

#include "engine/core/log.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "experiments/double_coins/double_money_manager.h"
#include "field/income/absence.h"
#include "field/income/auto_collect_money_controller.h"
#include "field/income/start_collect_failed_popup.h"
#include "field/income/start_collect_popup.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "ui/popups/popup_system.h"

namespace {

constexpr double shortestAbsence = 1;
constexpr double secondsWorthAPopup = 60;

// Asked for afresh at each use, because the current planet may change while a popup is being
// waited for.
Ref<MoneyBoxDataWrapper> CurrentBox() {
    return PlayerData::DataResources().MoneyBox();
}

void EndSpentDoubleCoins() {
    ITimeController& clock = TimeController::Instance();
    const std::shared_ptr<TimerObject> timer = GameHelper::Get2xTimer();
    if (!timer || clock.GetTimeLeft(timer) > 0)
        return;
    clock.DestroyTimer(timer);
    DoubleMoneyManager::TryOpenOfferContinueX2Popup();
}

} // namespace

void MoneyBoxCheck::Check() {
    if (SynchronizedTime::IsTimeSynced())
        Settle();
    else if (AutoCollectMoneyController::IsMoneyBoxAvailable())
        WaitForClock();
    else
        setPause(false);
}

void MoneyBoxCheck::WaitForClock() {
    setPause(true);
    // Closing the popup ends the pause but not the wait: the settlement still comes when the clock
    // is synchronized.
    PopupSystem::Instance().OpenPopup<StartCollectFailedPopup>()->ClosedEvent.Add(this, [this] { setPause(false); });
    // A second Check before the clock answers replaces the earlier wait, so that one answer does
    // not settle twice.
    waitingForClock.End();
    SynchronizedTime::OnSynchronized.Once(&waitingForClock, [this] { Settle(); });
}

void MoneyBoxCheck::Settle() {
    waitingForClock.End();
    // Take also clears the stored absence, so this copy is the only record of it from here on.
    std::optional<Absence> absence = Absence::Take();
    if (!absence)
        return;
    Log::Warning("timeOfAbsenceInSec: {}", absence->seconds);
    if (std::abs(absence->seconds) < shortestAbsence) {
        // A box that filled while the player was on another planet is still offered.
        if (CurrentBox()->GetTimeOfWorkingMoneyBox() <= 0)
            return;
        // With no seconds to add, FillMoneyBoxes leaves the boxes as they are, and PayOut still
        // deals with what they hold.
        absence->seconds = 0;
    }
    // Comes before the test for the upgrade, because the event's box does not depend on it.
    FillAmberBox(absence->seconds);
    PlayerData::IsRewardShowing = false;
    if (!AutoCollectMoneyController::IsMoneyBoxAvailable())
        return;
    AutoCollectMoneyController::FillMoneyBoxes(*absence);
    // Must follow the filling, as it chooses by the time and coins now in the box. It precedes the
    // double coins' offer because an open popup would make the box's own popup wait.
    PayOut();
    EndSpentDoubleCoins();
}

void MoneyBoxCheck::FillAmberBox(double seconds) {
    // Holds the seconds by value, since it may run long after Settle has returned. Whether an
    // event is active is asked when it runs, not when it is queued.
    const auto fill = [seconds] {
        if (GameEventSystem::HasActiveEvent())
            GameEventSystem::GetCurrentGameEventData()->AddTimeOfWorkingAmberBox(seconds);
    };
    if (GameEventSystem::IsInitialized())
        fill();
    else
        GameEventSystem::OnInitialized.Once(this, fill);
}

void MoneyBoxCheck::PayOut() {
    setPause(false);
    const Ref<MoneyBoxDataWrapper> box = CurrentBox();
    // Measures all the time the box has worked, not just this absence. At 45 seconds it is emptied
    // without a popup; at 600 it goes to the popup if it has coins, and is otherwise cleared when
    // no popup is open.
    if (box->GetTimeOfWorkingMoneyBox() < secondsWorthAPopup)
        StartCollectPopup::EmptyIntoWallet(*box);
    else if (box->GetCoinsInMoneyBox() > 0)
        OpenPopupWhenAlone();
    else if (PopupSystem::Instance().GetAmountActivePopups() == 0)
        box->ClearMoneyBox();
}

void MoneyBoxCheck::OpenPopupWhenAlone() {
    // Leaves at most one wait pending, whether this was called by a new settlement or by a change
    // in the number of popups.
    waitingForPopups.End();
    PopupController& popups = PopupSystem::Instance();
    // The player may have travelled while this waited, to a planet whose box is empty.
    if (CurrentBox()->GetCoinsInMoneyBox() <= 0)
        return;
    // Another absence has added to the box that the popup shows. One that is closing has paid what it showed, and the
    // rest waits for the next.
    if (const Ref<StartCollectPopup> shown = popups.GetActivePopup<StartCollectPopup>(); shown && !shown->IsClosing())
        return Show(shown);
    // The wait serves for one change only. If other popups are still open then, this method runs
    // again from the top and waits anew.
    if (popups.GetAmountActivePopups() > 0)
        return popups.OnAmountActivePopupsChangingEvent.Once(&waitingForPopups, [this] { OpenPopupWhenAlone(); });
    Show(popups.OpenPopup<StartCollectPopup>());
}

void MoneyBoxCheck::Show(const Ref<StartCollectPopup>& popup) {
    popup->SetData(AutoCollectMoneyController::IsMoneyBoxFull(),
                   AutoCollectMoneyController::GetMaxFullTime(CurrentBox()->TypeCoins()));
}
