/*
 * Fills the popup shown for a completed chain and supplies what its base class needs for sharing:
 * the picture, the message and the reward. SetData must run before ShareMessage, which reads the
 * event's type from the stored data.
 */
#include "events/popups/end_event_popup.h"

#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "events/popups/event_facts.h"
#include "events/saves/event_data_wrapper.h"
#include "korrimat/keys/token_information.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/catalogue/store_items.h"
#include "ui/dialogs/link_list.h"

REGISTER_POPUP(EndEventPopup, "event_popups/chain_complete");

namespace {

// The label and the payment both read this item, so the number shown is the number paid. The
// catalogue has to contain it.
const StoreItems::StoreItem& SharePrice() {
    return *StoreItems::GetByNameKey("sharePrice");
}

} // namespace

void EndEventPopup::Fields(Binder& b) {
    EventSharePopup::Fields(b);
    b("messageText", messageText)("eventImage", eventImage)("creatureImage", creatureImage);
    b("rewardContainer", rewardContainer)("shareRewardText", shareRewardText);
}

void EndEventPopup::SetData(Ref<EventDataWrapper> data) {
    eventData = data;
    const EventFacts event(data->GetTypeGameEvent());
    messageText->SetText(event.Translate("EndEventPopup.Description"));
    eventImage->SetSprite(event.Preview());
    // The reward is shown for the first completion only; from the second on it is hidden.
    rewardContainer->SetActive(data->GetTimesOfCompletion() <= 1);
    shareRewardText->SetText(Format("+{0}", SharePrice().CountGoods));

    // Without a loaded table the event's preview is shared instead, and the creature's image stays
    // as it was.
    const auto assets = EventAssetsDB::Current();
    sharePicture = assets ? assets->Share : event.Preview();
    if (assets)
        creatureImage->SetSprite(assets->CompletedImage);
}

std::string EndEventPopup::ShareMessage() const {
    return EventFacts(eventData->GetTypeGameEvent()).Translate("EndEventPopup.ShareMessage") + "\n" +
           LinkList::GetLink(TypeLink::ShareLink, Platform::GooglePlay) + "\n" +
           LinkList::GetLink(TypeLink::ShareLink, Platform::AppStore);
}

// Bound to the application and not to the popup, so the payment doesn't depend on the popup still
// being there.
Callback<> EndEventPopup::ShareReward() const {
    return {Application(),
            [] { PlayerData::DataResources().AddMoney(SharePrice().CountGoods, SharePrice().TypeMoney); }};
}
