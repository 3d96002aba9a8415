/*
 * Shows the two event offers as popups and tabs, while the controller holds the timers, the tabs
 * and the knowledge of what was bought. The offer given at construction picks the goods, title,
 * timer and tab, so both offers share all the code here. Popup and tab both end an offer through
 * the controller's StopOffer, which hides the tab, stops a running timer and saves. Where there
 * may be no controller, the methods do nothing or fall back on a default.
 */
#include "events/offers/event_offer_popups.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "events/popups/event_facts.h"
#include "events/saves/event_data_wrapper.h"
#include "game_data/game_helper.h"
#include "store/catalogue/goods.h"
#include "store/offers/tab_button_spript.h"
#include "store/purchasing/store_purchases_handler.h"
#include "ui/popups/popup_system.h"

REGISTER_POPUP(EventFirstOfferPopup, "events/offers/first_offer");
REGISTER_POPUP(EventSecondOfferPopup, "events/offers/second_offer");
REGISTER_COMPONENT(EventFirstOfferTab);
REGISTER_COMPONENT(EventSecondOfferTab);

namespace {

constexpr float badgeSwell = 1.05f;
constexpr float badgeSwellSeconds = 1;

Ref<EventOfferPurchasesController> Controller() {
    return EventOfferPurchasesController::Instance();
}

// Must choose the same goods as the controller, which matches a completed purchase to its offer by
// them; here they give the amber count on show.
std::string_view GoodsOf(EventOffer offer) {
    return offer == EventOffer::First ? Goods::firstEventOffer : Goods::secondEventOffer;
}

std::string TitleKeyOf(EventOffer offer) {
    return offer == EventOffer::First ? ".EventOffer.First.Title" : ".EventOffer.Second.Title";
}

} // namespace

void EventOfferPopup::Fields(Binder& b) {
    AbstractOfferPurchasePopup::Fields(b);
    b("title", title)("amberCount", amberCount)("saleTransform", saleTransform);
}

// The count is the one that the purchase pays, which in the New Year event follows the price of eggs. Without a running
// event the title keeps the layout's words, which all events share.
void EventOfferPopup::Initializing() {
    AbstractOfferPurchasePopup::Initializing();
    if (const auto controller = Controller())
        title->SetKey(EventFacts(controller->EventData().GetTypeGameEvent()).Row().GetTranslationsPrefix() +
                      TitleKeyOf(offer));
    amberCount->SetText(GameHelper::FormatPrice(StorePurchasesHandler::EventOfferAmber(GoodsOf(offer)), true));
}

void EventOfferPopup::OnStart() {
    // The badge grows to 1.05 of its size in one second and shrinks back in the next, so a full
    // swell takes two.
    Tween::Scale(saleTransform, badgeSwell, badgeSwellSeconds).Eased(Ease::InOutSine).Loops(Tween::forever, Loop::Yoyo);
}

// The getter is static and asks the time controller, so it needs no offers controller.
std::shared_ptr<TimerObject> EventOfferPopup::GetTimer() const {
    return EventOfferPurchasesController::GetTimer(offer);
}

void EventOfferPopup::StopTimer() {
    if (const auto controller = Controller())
        controller->StopOffer(offer);
}

// The centre of this offer's tab, turned from screen into world coordinates, or the zero point
// without a controller.
Vec2 EventOfferPopup::GetPositionPurchaseButton() const {
    const auto controller = Controller();
    return controller ? Camera::ScreenToWorld(controller->Tab(offer).node->ScreenRect().Center()) : Vec2(0);
}

void EventOfferPopup::SetPurchaseButtonAsActive() {
    if (const auto controller = Controller())
        controller->Tab(offer).ShowButton();
}

std::string EventOfferPopup::GetTimerString(TimeLeft timeLeft) const {
    return TimerLabel + " " + GameHelper::GetTimeStringLikeTimer(timeLeft, true, false, true);
}

std::shared_ptr<TimerObject> EventOfferTab::GetTimer() const {
    return EventOfferPurchasesController::GetTimer(offer);
}

// True once the offer is bought, and also when there is no controller to ask.
bool EventOfferTab::IsNoAds() const {
    const auto controller = Controller();
    return !controller || controller->IsBought(offer);
}

// If the timer has already run out, StopOffer leaves it alone and just hides the tab and saves.
void EventOfferTab::OnStopTimer() {
    if (const auto controller = Controller())
        controller->StopOffer(offer);
}

// Popups are opened by their class, hence the branch. No timer is started here, unlike at the
// controller's first opening, so the countdown goes on from where it is.
void EventOfferTab::OpenOfferPopup() {
    if (offer == EventOffer::First)
        PopupSystem::Instance().OpenPopup<EventFirstOfferPopup>();
    else
        PopupSystem::Instance().OpenPopup<EventSecondOfferPopup>();
}
