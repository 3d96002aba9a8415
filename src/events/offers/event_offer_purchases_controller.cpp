#include "events/offers/event_offer_purchases_controller.h"

#include "engine/ui/image.h"
#include "events/core/event_assets_db.h"
#include "events/offers/event_offer_popups.h"
#include "events/saves/event_data_wrapper.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "store/catalogue/goods.h"
#include "store/catalogue/store_items.h"
#include "store/offers/tab_button_spript.h"
#include "store/purchasing/store_logic.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(EventOfferPurchasesController);

namespace {

// The second offer has the last 30 % of a season, the first all before.
constexpr double shareOfSecondOffer = 0.3;
// The first offer waits for the third creature of the chain.
constexpr int firstOfferCreature = 2;
constexpr float secondsBeforePopup = 1;

double Now() {
    return TimeController::Instance().GetCurrentTime();
}

TypeTimer TimerOf(EventOffer offer) {
    return offer == EventOffer::First ? TypeTimer::EventFirstOfferPurchase : TypeTimer::EventSecondOfferPurchase;
}

std::string_view GoodsOf(EventOffer offer) {
    return offer == EventOffer::First ? Goods::firstEventOffer : Goods::secondEventOffer;
}

} // namespace

void EventOfferPurchasesController::Fields(Binder& b) {
    b("firstOpenOfferPurchaseSound", firstOpenOfferPurchaseSound)("tabs", tabs)("tabPictures", tabPictures);
}

void EventOfferPurchasesController::Init(Ref<EventDataWrapper> data, const SeasonInfo& season) {
    if (!instance)
        instance = this;
    eventData = data;
    actualSeason = season;
    for (const Ref<TabButtonSpript>& tab : tabs) {
        tab->Init();
        tab->HideButton();
    }
    StoreController::Instance().BuyCompliteEvent.Remove(this);
    StoreController::Instance().BuyCompliteEvent.Add(
        this, [this](int, TypeMoney, const std::string& id) { PurchaseCompleted(id); });
}

double EventOfferPurchasesController::WindowStart(EventOffer offer, const SeasonInfo& season) {
    return offer == EventOffer::First ? season.StartDate : WindowEnd(EventOffer::First, season);
}

double EventOfferPurchasesController::WindowEnd(EventOffer offer, const SeasonInfo& season) {
    const double secondOfferTime = shareOfSecondOffer * (season.EndDate - season.StartDate);
    return offer == EventOffer::First ? season.EndDate - secondOfferTime : season.EndDate;
}

// Neither offer may begin after its window, or it would run for a negative time.
bool EventOfferPurchasesController::IsWindowOpen(EventOffer offer) const {
    const double now = Now();
    return now >= WindowStart(offer, actualSeason) && now < WindowEnd(offer, actualSeason);
}

void EventOfferPurchasesController::CheckOffers() {
    ShowEventPictures();
    // A handler that waits already is not doubled by a second visit.
    if (CheckOffer(EventOffer::First)) {
        eventData->OnNewEvolutionOfCreaturesEvent.Remove(this,
                                                         &EventOfferPurchasesController::NewCreaturesOpenedFirstOffer);
        eventData->OnNewEvolutionOfCreaturesEvent.Add(this,
                                                      &EventOfferPurchasesController::NewCreaturesOpenedFirstOffer);
    }
    if (CheckOffer(EventOffer::Second)) {
        eventData->OnRemoveAmbersEvent.Remove(this, &EventOfferPurchasesController::AmberSpentSecondOffer);
        eventData->OnRemoveAmbersEvent.Add(this, &EventOfferPurchasesController::AmberSpentSecondOffer);
    }
}

void EventOfferPurchasesController::ShowEventPictures() {
    const auto assets = EventAssetsDB::Current();
    if (!assets)
        return;
    tabPictures.at(static_cast<size_t>(EventOffer::First))->SetSprite(assets->Coins->FirstOfferIcon);
    tabPictures.at(static_cast<size_t>(EventOffer::Second))->SetSprite(assets->Coins->SecondOfferIcon);
}

// True when the offer is still to be made and its trigger is to be waited for. One that was bought is not made again,
// even if its timer has gone.
bool EventOfferPurchasesController::CheckOffer(EventOffer offer) {
    if (!IsWindowOpen(offer))
        return false;
    const auto timer = GetTimer(offer);
    if (timer || IsBought(offer)) {
        if (timer && !timer->IsDone() && !IsBought(offer))
            Tab(offer).ShowButton();
        else
            Tab(offer).HideButton();
        return false;
    }
    return true;
}

void EventOfferPurchasesController::NewCreaturesOpenedFirstOffer(int id) {
    if (id < firstOfferCreature)
        return;
    eventData->OnNewEvolutionOfCreaturesEvent.Remove(this,
                                                     &EventOfferPurchasesController::NewCreaturesOpenedFirstOffer);
    QueuePopup<EventFirstOfferPopup>(EventOffer::First);
}

void EventOfferPurchasesController::AmberSpentSecondOffer() {
    eventData->OnRemoveAmbersEvent.Remove(this, &EventOfferPurchasesController::AmberSpentSecondOffer);
    QueuePopup<EventSecondOfferPopup>(EventOffer::Second);
}

template <class Popup>
void EventOfferPurchasesController::QueuePopup(EventOffer offer) {
    PopupSystem::Instance().GetLonelyPopupsManager().OpenLonelyPopup<Popup>(
        this, [this, offer] { return !GetTimer(offer) && !IsBought(offer) && IsWindowOpen(offer); },
        [this, offer](Popup&) { StartOffer(offer); }, secondsBeforePopup);
}

// The countdown starts once the popup stands: the popup lets the timer go when its opening is over.
void EventOfferPurchasesController::StartOffer(EventOffer offer) {
    const double now = Now();
    const double duration = WindowEnd(offer, actualSeason) - now;
    if (duration > 0) {
        if (const auto timer = TimeController::Instance().CreateTimer(TimerOf(offer), duration))
            timer->SetPause(true, now);
    }
    SoundController::Play2D(firstOpenOfferPurchaseSound);
}

std::shared_ptr<TimerObject> EventOfferPurchasesController::GetTimer(EventOffer offer) {
    return TimeController::Instance().GetTimer(TimerOf(offer));
}

bool EventOfferPurchasesController::IsBought(EventOffer offer) const {
    const EventStatisticDataWrapper& statistics = eventData->GetStatiscticDataWrapper();
    return offer == EventOffer::First ? statistics.GetEventFirstOfferBuyStatus()
                                      : statistics.GetEventSecondOfferBuyStatus();
}

void EventOfferPurchasesController::StopOffer(EventOffer offer) {
    Tab(offer).HideButton();
    if (const auto timer = GetTimer(offer); timer && !timer->IsDone())
        timer->Stop(Now());
    PlayerData::Save(true);
}

// The goods have arrived by now; this only ends the offer at once, which closes its popup. An offer of another event's
// season, delivered late, leaves this one's alone.
void EventOfferPurchasesController::PurchaseCompleted(const std::string& id) {
    for (const EventOffer offer : {EventOffer::First, EventOffer::Second}) {
        const StoreItems::StoreItem* const row = StoreItems::GetByNameKey(GoodsOf(offer));
        if (row && row->Key() == id && GetTimer(offer) && IsBought(offer))
            StopOffer(offer);
    }
}

TabButtonSpript& EventOfferPurchasesController::Tab(EventOffer offer) const {
    return *tabs.at(static_cast<size_t>(offer));
}

EventDataWrapper& EventOfferPurchasesController::EventData() const {
    return *eventData;
}
