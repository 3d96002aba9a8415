/*
 * Supplies the New Year's side of two share windows: the event's data, the card's picture and the
 * message. Both take these from the same helpers, so they share one text and one image. They
 * differ in that the farewell also overrides the reward for sharing, paid at the store's
 * "sharePrice" item.
 */
#include "experiments/new_year/popups/new_year_share_popups.h"

#include "engine/text/format.h"
#include "events/core/event_assets_db.h"
#include "events/popups/event_facts.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "korrimat/keys/token_information.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/catalogue/store_items.h"
#include "ui/dialogs/link_list.h"

REGISTER_POPUP(NewYearEndEventPopup, "new_year/end_event");
REGISTER_POPUP(NewYearInfoPopup, "new_year/info");

namespace {

const StoreItems::StoreItem& SharePrice() {
    // The item is dereferenced unchecked, so the catalogue must hold one under this key.
    return *StoreItems::GetByNameKey("sharePrice");
}

void TakeNewYear(Ref<EventDataWrapper>& eventData, Sprite& sharePicture) {
    eventData = NewYearFeaturesHelper::EventData();
    const auto assets = EventAssetsDB::Current();
    // Without the event's loaded content the card falls back on the preview picture from
    // EventFacts.
    sharePicture = assets ? assets->Share : EventFacts(TypeGameEvent::NewYear2020).Preview();
}

// The two stores' links, and the game's own page after them.
std::string NewYearShareMessage() {
    // The translated text takes Google Play's link as {0} and the App Store's as {1}, so
    // translations must keep that order.
    return Format(Localizator::Translate("Popup.NewYearEndEvent.ShareMessage"),
                  LinkList::GetLink(TypeLink::ShareLink, Platform::GooglePlay),
                  LinkList::GetLink(TypeLink::ShareLink, Platform::AppStore)) +
           " " + LinkList::GetLink(TypeLink::MarketGameLink, Platform::GooglePlay);
}

} // namespace

void NewYearEndEventPopup::Initializing() {
    TakeNewYear(eventData, sharePicture);
}

std::string NewYearEndEventPopup::ShareMessage() const {
    return NewYearShareMessage();
}

Callback<> NewYearEndEventPopup::ShareReward() const {
    // The callback belongs to the application and captures nothing of the popup, so paying does
    // not need the window. The price is looked up when the reward is paid.
    return {Application(),
            [] { PlayerData::DataResources().AddMoney(SharePrice().CountGoods, SharePrice().TypeMoney); }};
}

void NewYearInfoPopup::Initializing() {
    TakeNewYear(eventData, sharePicture);
}

std::string NewYearInfoPopup::ShareMessage() const {
    return NewYearShareMessage();
}
