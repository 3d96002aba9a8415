/*
 * Counts a timed offer down in two places, a popup and a tab, both driven by the clock's
 * OnUpdateEvent. The derived classes supply the timer and the way to end the offer; the code here
 * writes out the time left and ends the offer once its timer is missing or done. The popup
 * subscribes while initializing and unsubscribes as it closes. The tab subscribes only between its
 * button's opened and hidden events, so its Init has to run before the button is shown.
 */
#include "store/offers/abstract_offer_purchase.h"

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "player_data/clock/time_controller.h"
#include "store/offers/tab_button_spript.h"
#include "store/purchasing/store_elem.h"
#include "store/purchasing/store_logic.h"
#include "ui/main_screen/gui_controller.h"

namespace {

constexpr double secondsPerDay = 86400;
constexpr float badgeScale = 0.8f;
constexpr float badgeSeconds = 0.25f;
constexpr float badgeDelay = 0.3f;

bool IsRunning(const std::shared_ptr<TimerObject>& timer) {
    return timer && !timer->IsDone();
}

} // namespace

void AbstractOfferPurchasePopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("timerText", timerText)("offerPurchasesElem", offerPurchasesElem)("timeLimit", timeLimit);
    b("fineBuySound", fineBuySound)("badBuySound", badBuySound);
}

void AbstractOfferPurchasePopup::Initializing() {
    offerPurchasesElem->Init();
    StoreController::Instance().SetSounds(fineBuySound, badBuySound);
    timerOffer = GetTimer();
    TimerLabel = Localizator::Translate("new_sale_1_popup_timer");
    TimeController::Instance().OnUpdateEvent.Add(this, &AbstractOfferPurchasePopup::RefreshTime);
}

void AbstractOfferPurchasePopup::OnOpenWindowComplete() {
    BasePopup::OnOpenWindowComplete();
    ResumeTimer();
}

// Called when the opening ends and again from Close. A timer that already runs is left alone, so
// the second call changes nothing.
void AbstractOfferPurchasePopup::ResumeTimer() {
    if (timerOffer && timerOffer->IsPause())
        timerOffer->SetPause(false, TimeController::Instance().GetCurrentTime());
}

void AbstractOfferPurchasePopup::RefreshTime() {
    // Until it shows, it could not close.
    if (!node->IsActiveInTree())
        return;
    ITimeController& clock = TimeController::Instance();
    if (IsRunning(timerOffer)) {
        const TimeLeft left = clock.GetTimeLeft(timerOffer);
        timerText->SetText(GetTimerString(left));
        if (left.Hours <= timeLimit)
            return;
        // The member is emptied as the timer is handed over, so the test in Close no longer sees a
        // running timer. With the limit at 24, Hours of 24 still passes and 25 does not.
        clock.DestroyTimer(std::exchange(timerOffer, nullptr));
    }
    StopTimer();
    Close();
}

void AbstractOfferPurchasePopup::OnPressYes() {
    offerPurchasesElem->TryBuy();
}

void AbstractOfferPurchasePopup::Close() {
    if (IsClosing() || !node->IsActiveInTree())
        return;
    // The opening may have been cut short.
    ResumeTimer();
    // When RefreshTime closes the popup the timer is done or null, so the button comes up only if
    // the popup closes with the offer still running.
    if (IsRunning(timerOffer))
        SetPurchaseButtonAsActive();
    TimeController::Instance().OnUpdateEvent.Remove(this, &AbstractOfferPurchasePopup::RefreshTime);
    BasePopup::Close();
}

void AbstractOfferPurchaseTab::Fields(Binder& b) {
    b("timer", timer)("timerText", timerText);
    b.Action("OpenOfferPopup", this, &AbstractOfferPurchaseTab::OpenOfferPopup);
}

void AbstractOfferPurchaseTab::Init(TabButtonSpript& tabButton) {
    tabButtonScript = &tabButton;
    tabButton.TabOpenedEvent.Remove(this);
    tabButton.TabHiddenEvent.Remove(this);
    // Starts as if just hidden, which leaves the tab waiting for TabOpenedEvent.
    OnTabHidden();
}

// The two events take turns, so that the tab can serve one offer after another.
void AbstractOfferPurchaseTab::OnTabOpened() {
    tabButtonScript->TabHiddenEvent.Add(this, &AbstractOfferPurchaseTab::OnTabHidden);
    TimeController::Instance().OnUpdateEvent.Add(&counting, [this] { RefreshTime(); });
    timerOffer = GetTimer();
    Tween::Scale(timer, badgeScale, badgeSeconds).Eased(Ease::OutBack).Delay(badgeDelay);
}

void AbstractOfferPurchaseTab::OnTabHidden() {
    tabButtonScript->TabOpenedEvent.Add(this, &AbstractOfferPurchaseTab::OnTabOpened);
    counting.End();
}

void AbstractOfferPurchaseTab::RefreshTime() {
    if (IsNoAds() || !IsRunning(timerOffer))
        return StopOffer();
    const double left = TimeController::Instance().GetTimeLeft(timerOffer);
    // With 86,399 seconds left the timer form is used, with 86,400 the one that has days.
    timerText->SetText(left < secondsPerDay ? GameHelper::GetTimeStringLikeTimer(left, true, true, false)
                                            : GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(left));
    SetActive(GuiController::Instance()->IsSpaceMapClosed());
}

void AbstractOfferPurchaseTab::StopOffer() {
    // Hiding comes first: it raises TabHiddenEvent, which ends the counting, so the next tick does
    // not stop the offer again.
    tabButtonScript->HideButton();
    OnStopTimer();
}
