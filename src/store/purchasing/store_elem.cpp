/*
 * Fills a product card and turns a tap on it into a purchase or a video. For a paid product, Init
 * writes the texts at once or waits for the store's InitedEvent; the buttons of a free one follow
 * the polling that OnStart begins. TryBuy sorts the taps, and Buy or WatchVideo raises the static
 * flag isPurchaseProcess, which holds off taps on every card until EndAttempt lowers it.
 */
#include "store/purchasing/store_elem.h"

#include "engine/core/run_statics.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "player_data/player_data.h"
#include "store/ads/rewarded_video.h"
#include "store/purchasing/store.h"
#include "store/purchasing/store_logic.h"
#include "store/purchasing/store_messages.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(StoreElem);
REGISTER_COMPONENT(FreeStoreElementAdditionalData);
FORGOTTEN_WITH_THE_RUN(StoreElem::ForgetRun);

namespace {

constexpr char unknown[] = "???";
constexpr double secondsBetweenVideoChecks = 1;

void ShowIfPresent(Text* label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

} // namespace

void StoreElem::Fields(Binder& b) {
    b("nameKeyOfGoods", nameKeyOfGoods)("failBuySound", failBuySound);
    // Not Optional, since SetAvailable uses both without a null check.
    b("buttonBuyAvailable", buttonBuyAvailable)("buttonBuyUnavailable", buttonBuyUnavailable);
    b.Optional("title", title).Optional("description", description).Optional("price", price);
    b.Optional("ico", ico).Optional("rewardText", rewardText);
    b.Action("TryBuy", this, &StoreElem::TryBuy);
}

// Looks the row up on each call, so a new key from SetStoreGoodsKey counts at once. Throws for a
// key without a row.
const StoreItems::StoreItem& StoreElem::Item() const {
    const StoreItems::StoreItem* const row = StoreItems::GetByNameKey(nameKeyOfGoods);
    if (!row)
        throw std::runtime_error("The catalogue has no row named \"" + nameKeyOfGoods.Name + "\"");
    return *row;
}

TypeAdWarning StoreElem::Placement() const {
    const Ref<FreeStoreElementAdditionalData> additionalData = node->Get<FreeStoreElementAdditionalData>();
    if (!additionalData)
        throw std::runtime_error("Free item hasn't got FreeStoreElementAdditionalData component!");
    return additionalData->GetTypeAdWarning();
}

void StoreElem::Init() {
    // Init may run again before the store is ready. Ending the earlier wait leaves one Refresh to
    // come, for the present product.
    waitingForStore.End();
    if (ico)
        ico->SetSprite(Item().Ico);
    // The plain count of the row; StoreElemOffer writes the multiplied one over it after this Init
    // returns.
    ShowIfPresent(rewardText, std::to_string(Item().CountGoods));
    if (IsFree()) {
        // Fails now rather than under the player's finger.
        Placement();
        return;
    }
    if (StoreController::Instance().IsInitialized())
        return Refresh();
    for (const Ref<Text>& label : {title, description, price})
        ShowIfPresent(label, unknown);
    SetAvailable(false);
    StoreController::Instance().InitedEvent.Once(&waitingForStore, [this] { Refresh(); });
}

void StoreElem::Refresh() {
    RefreshPrice();
    RefreshText();
}

void StoreElem::RefreshPrice() {
    SetAvailable(true);
    ShowIfPresent(price, StoreController::FixPriceString(GetKey()));
}

void StoreElem::RefreshText() {
    ShowIfPresent(title, StoreController::Instance().GetProductLocalizedTitleById(GetKey()));
    ShowIfPresent(description, StoreController::Instance().GetProductLocalizedDescriptionById(GetKey()));
}

void StoreElem::SetAvailable(bool value) {
    buttonBuyAvailable->SetActive(value);
    buttonBuyUnavailable->SetActive(!value);
}

void StoreElem::OnStart() {
    if (IsFree())
        StartRoutine(FollowVideo());
}

Routine StoreElem::FollowVideo() {
    while (true) {
        // Checked before the first wait, so the buttons are right from the first pass and later
        // lag behind the video by about a second.
        SetAvailable(RewardedVideo::IsReady());
        co_await Seconds(secondsBetweenVideoChecks);
    }
}

void StoreElem::TryBuy() {
    if (isPurchaseProcess)
        return;
    if (IsFree())
        return WatchVideo();
    // Asked before the buttons are looked at, because they say nothing about a purchase that
    // already waits.
    if (Store::IsOnItsWay(GetKey())) {
        SoundController::Play2D(failBuySound);
        PurchaseOnItsWayPopup::Open(GetKey());
        return;
    }
    if (buttonBuyAvailable->IsActiveInTree())
        return Buy();
    SoundController::Play2D(failBuySound);
    PopupSystem::Instance().OpenPopup<NoGoodsInformationPopup>()->SetData("Unavailable_Info");
}

void StoreElem::Buy() {
    // Raised before BuyGoods, as is the subscription below: an attempt that ends inside that call
    // must still find both in place. The subscription belongs to Application(), not to the card,
    // so the flag comes down even if the card has gone by then.
    isPurchaseProcess = true;
    // The mark is saved first, for a purchase that arrives after a restart; and a plain card wipes one left over.
    IsOffer() ? MonetizationRebalanceHelper::SetOfferReward() : MonetizationRebalanceHelper::CancelOfferReward();
    PlayerData::Save();
    StoreController::Instance().BuyProcedureEndEvent.Once(Application(), &StoreElem::EndAttempt);
    StoreController::Instance().BuyGoods(GetKey());
}

void StoreElem::WatchVideo() {
    // Copies the key, because the card may show another product, or be gone, when the video ends.
    const auto grant = [key = GetKey()] { StoreController::Instance().BuyComplite(key); };
    // The flag takes Play's answer, so a false leaves the cards open to the next tap.
    isPurchaseProcess = RewardedVideo::Play(Placement(), {Application(), grant}, {Application(), &EndAttempt});
}

void FreeStoreElementAdditionalData::Fields(Binder& b) {
    b("typeAdWarning", typeAdWarning);
}
