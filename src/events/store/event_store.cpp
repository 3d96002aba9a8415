/*
 * Sells packs of event amber for diamonds within the diamond store. The container fills its cards
 * with prices, amounts and titles, and each tap on a card comes back to it through OnClicked,
 * where the purchase is paid, granted, saved and shown. Pictures take a path of their own, since
 * they depend on the event's assets: they are set at once if those are present, or else after a
 * download.
 */
#include "events/store/event_store.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "events/core/game_event_db.h"
#include "events/saves/event_data_wrapper.h"
#include "game_data/download/downloading_assets_popup.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/diamond_store/diamond_payment.h"
#include "store/diamond_store/store_diamond_popup.h"
#include "store/rewards/take_rewards_popup.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(EventStoreElement);
REGISTER_COMPONENT(EventStoreContainer);

namespace {

std::string_view NameKeySuffix(EventStoreItemType type) {
    switch (type) {
    case EventStoreItemType::Small: return ".StorePopup.SmallName";
    case EventStoreItemType::Medium: return ".StorePopup.MediumName";
    case EventStoreItemType::Large: return ".StorePopup.LargeName";
    }
    return {};
}

Sprite PackSprite(const EventCoinsDB& coins, EventStoreItemType type) {
    switch (type) {
    case EventStoreItemType::Small: return coins.SmallStorePack;
    case EventStoreItemType::Medium: return coins.MediumStorePack;
    case EventStoreItemType::Large: return coins.BigStorePack;
    }
    return {};
}

} // namespace

// Init chooses price, multipliers and title by eventStoreItemType, so the fields must be bound
// before it runs.
void EventStoreElement::Fields(Binder& b) {
    b("title", title)("amberCountText", amberCountText)("diamondPriceText", diamondPriceText);
    b("iconImage", iconImage)("smallIconImage", smallIconImage)("eventStoreItemType", eventStoreItemType);
    b.Action("TryBuy", this, &EventStoreElement::TryBuy);
}

// Meant to run once for a card, as every call adds another listener to OnClicked and takes none
// away.
void EventStoreElement::Init(Callback<EventStoreElement&> onClick, const std::string& translationsPrefix,
                             Ref<EventDataWrapper> event) {
    eventData = event;
    diamondPrice = GameEvents::Balance::GetEventStoreItemPrice(eventStoreItemType);
    amberMultiplier = GameEvents::Balance::GetEventStoreItemAmberMultiplier(eventStoreItemType);
    amberMultiplierForLongEvent = GameEvents::Balance::GetEventStoreItemAmberMultiplierForLongEvent(eventStoreItemType);
    diamondPriceText->SetText(std::to_string(diamondPrice));
    // Halves go to the even neighbour.
    amberCountText->SetText(GameHelper::FormatPrice(std::nearbyint(AmberValue()), false));
    title->SetText(Localizator::Translate(translationsPrefix + std::string(NameKeySuffix(eventStoreItemType))));
    OnClicked.Add(std::move(onClick));
}

void EventStoreElement::ShowPictures() {
    const auto assets = EventAssetsDB::Current();
    // Without assets the images stay as they are; the container calls again when the download has
    // brought them.
    if (!assets)
        return;
    smallIconImage->SetSprite(assets->Coins->Amber);
    iconImage->SetSprite(PackSprite(*assets->Coins, eventStoreItemType));
}

// Worked out afresh at each call, so the result follows the event's income. At 3 amber a second
// and a multiplier of 600 a pack holds 1800. The value is not rounded here, only in the text of
// the card.
double EventStoreElement::AmberValue() const {
    if (!eventData)
        return 0;
    // This event has its own multiplier and leaves the sum to the balance, in place of plain
    // income times multiplier.
    if (eventData->GetTypeGameEvent() == TypeGameEvent::NewYear2020)
        return GameEvents::Balance::GetInappAmberCount(*eventData, amberMultiplierForLongEvent);
    return eventData->AmberPerSecond() * amberMultiplier;
}

Sprite EventStoreElement::GetSprite() const {
    return iconImage->GetSprite();
}

// The card passes itself along, which lets one handler of the container serve all packs.
void EventStoreElement::TryBuy() {
    OnClicked.Raise(*this);
}

void EventStoreContainer::Fields(Binder& b) {
    b("purchaseSound", purchaseSound)("shopElements", shopElements)("titleText", titleText);
}

// Needs an event that has a row in the table, as both are used unchecked.
// SaveManager::GetGameEventData gives null for an event without one.
void EventStoreContainer::Init(StoreDiamondPopup& popup, Ref<EventDataWrapper> data) {
    storeDiamondPopup = &popup;
    eventData = data;
    const GameEventDBItem& row = *GameEventDB::GetGameEvent(eventData->GetTypeGameEvent());
    const std::string prefix = row.GetTranslationsPrefix();
    titleText->SetText(Localizator::Translate(prefix + ".StorePopup.Title"));
    for (const Ref<EventStoreElement>& card : shopElements)
        card->Init({this, &EventStoreContainer::TryBuyGoods}, prefix, eventData);

    // The texts are already filled by now, so the cards show prices and amounts even while the
    // assets are still downloading.
    if (EventAssetsDB::Current())
        return ShowPictures();
    const auto download = PopupSystem::Instance().OpenPopup<DownloadingAssetsPopup>();
    download->OnSuccess.Add(this, &EventStoreContainer::TakeContent);
    download->SetBundleToTrack(row.GetAssetBundleLink(), "");
}

void EventStoreContainer::TakeContent(const std::shared_ptr<Bundle>& bundle) {
    // The assets may have become current by another way during the download, and then this bundle
    // is not needed.
    if (EventAssetsDB::Current())
        return ShowPictures();
    // A bundle without the table leaves the cards with their texts alone. ShowPictures reads the
    // current assets and not this table, so Initialize has to come first.
    if (const auto table = EventAssetsDB::FromBundle(*bundle)) {
        table->Initialize();
        ShowPictures();
    }
}

void EventStoreContainer::ShowPictures() {
    for (const Ref<EventStoreElement>& card : shopElements)
        card->ShowPictures();
}

// The amount is counted again, and from the section's own event: the season may have ended since the card was filled.
void EventStoreContainer::TryBuyGoods(EventStoreElement& card) {
    // Taps that arrive while the popup closes buy nothing.
    if (storeDiamondPopup->IsClosing())
        return;
    const double amber = card.AmberValue();
    // Checked before the payment, so that no diamonds are taken for an empty pack, as with an
    // income of 0.
    if (amber <= 0)
        return;
    const int price = card.DiamondPrice();
    // A payment that does not go through ends the purchase here, with no amber given and nothing
    // counted.
    if (!DiamondPayment::PayFrom(price, *storeDiamondPopup))
        return;
    // Counted for the season and for all seasons alike.
    eventData->GetStatiscticDataWrapper().AddSpentDiamonds(price);
    eventData->AddAmber(amber);
    // Saved only after the payment, the count and the amber, so that one save holds all three.
    PlayerData::Save();

    SoundController::Play2D(purchaseSound);
    TakeRewardsPopup::Open({{TypeReward::EventCoin, card.GetSprite(), GameHelper::FormatPrice(amber)}});
}
