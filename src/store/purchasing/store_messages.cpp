/*
 * Tells the player how a purchase stands and shows what has arrived. ShowPurchase opens a rewards
 * popup with the sum or, when there is none, a picture of the goods. Either answer to it runs
 * ReplayGain, which takes the sum out of the wallet and puts it back, so that the gain is seen
 * only then. The strange chest opens its own popup after that one closes.
 */
#include "store/purchasing/store_messages.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/boosters/strange_chest_controller.h"
#include "store/catalogue/goods.h"
#include "store/catalogue/store_items.h"
#include "store/rewards/take_rewards_popup.h"
#include "ui/popups/popup_system.h"

REGISTER_POPUP(PurchaseRestoredPopup, "store/restored");
REGISTER_POPUP(NoGoodsInformationPopup, "store/no_goods");
REGISTER_POPUP(PurchaseOnItsWayPopup, "store/on_its_way");
REGISTER_POPUP(UndeliveredPurchasePopup, "store/undelivered");

namespace {

// While an event is current, its two offers wear that event's icons; without one they fall back to
// the catalogue's, like other goods.
Sprite PictureOf(const StoreItems::StoreItem& row) {
    const std::shared_ptr<const EventAssetsDB> event = EventAssetsDB::Current();
    if (event && row.Name == Goods::firstEventOffer)
        return event->Coins->FirstOfferIcon;
    if (event && row.Name == Goods::secondEventOffer)
        return event->Coins->SecondOfferIcon;
    return row.Ico;
}

// The money is in the wallet already. It leaves unseen, to come back with its effect. Even a gain of
// nothing makes the counters catch up, as they must after the safe.
void ReplayGain(int count, TypeMoney typeMoney) {
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    // Adds only what was really taken out. If the removal fails, adding would create money, so the
    // replay is dropped.
    if (wallet.RemoveMoney(count, typeMoney, false))
        wallet.AddMoney(count, typeMoney);
}

} // namespace

void NoGoodsInformationPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("message", message);
}

void NoGoodsInformationPopup::SetData(std::string textKey) {
    message->SetKey(std::move(textKey));
}

void PurchaseOnItsWayPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("picture", picture);
}

bool PurchaseOnItsWayPopup::Open(const std::string& id) {
    const StoreItems::StoreItem* const row = StoreItems::GetByKey(id);
    const Ref<PurchaseOnItsWayPopup> popup = PopupSystem::Instance().OpenPopup<PurchaseOnItsWayPopup>();
    // An id without a row still opens the popup; only its picture is not set.
    if (popup && row)
        popup->picture->SetSprite(PictureOf(*row));
    return popup != nullptr;
}

void ShowPurchase(int count, TypeMoney typeMoney, const std::string& id) {
    using Rebalance = MonetizationRebalanceHelper;
    // The count comes in as the catalogue states it, while GrantMoney paid it out multiplied. The
    // formula here must stay the same as there, or the replay would move another sum than the one
    // granted: 100 at a profit of 1.5 is 150 in both.
    if (Rebalance::IsExperimentActive() && Rebalance::IsOfferReward(id, true))
        count = ToInt(Rebalance::Profit() * static_cast<float>(count));

    // The id must have a row in the catalogue.
    const StoreItems::StoreItem& row = *StoreItems::GetByKey(id);
    const Ref<TakeRewardsPopup> popup =
        TakeRewardsPopup::Open({count == 0 ? RewardItem{TypeReward::Other, PictureOf(row), ""}
                                           : RewardItem{TypeReward::Diamond, row.Ico, std::to_string(count)}});
    // Holds the multiplied count by value, as it runs long after this function has returned. It is
    // hooked to both answers because the money is already granted, whichever the player gives.
    const Callback<> replay(Application(), [count, typeMoney] { ReplayGain(count, typeMoney); });
    popup->YesEvent.Add(replay);
    popup->NoEvent.Add(replay);
    if (row.Name == Goods::strangeChest)
        popup->ClosedEvent.Add(Application(), &StrangeChestController::OpenStrangeChestPopup);
}
