/*
 * Shows the offer of the day on a store card and changes it when the day turns. Init chooses an
 * offer and then subscribes to the time updates; each of them runs RefreshTime, which rewrites the
 * countdown and chooses again once OfferDay differs from lastDay. ChooseOffer must set the key
 * before StoreElem::Init, which fills the card from it, and write the multiplied count afterwards.
 */
#include "store/purchasing/store_elem_offer.h"

#include "engine/assets/table.h"
#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "player_data/clock/time_controller.h"

REGISTER_COMPONENT(StoreElemOffer);

namespace {

using Rebalance = MonetizationRebalanceHelper;

// A row of the table DailyOffers.
struct OfferItem {
    int Product = 0;       // Which of the rebalance's offer products.
    float LocalProfit = 1; // What the pack is worth by itself; it raises only the factor that is shown.

    void Fields(Archive& a) { a("Product", Product)("LocalProfit", LocalProfit); }
};

const OfferItem& OfferOfDay(int day) {
    static Table::Kept<std::vector<OfferItem>> kept;
    const auto& offerItems = kept.Get([] { return Table::Load<std::vector<OfferItem>>("DailyOffers"); });
    // Days past the end do not wrap round: with 7 rows, day 6 has the last row, and days 7 and 8
    // both get row 0. An empty table makes at() throw.
    return offerItems.at(day < std::ssize(offerItems) ? day : 0);
}

} // namespace

void StoreElemOffer::Fields(Binder& b) {
    StoreElem::Fields(b);
    b("profitText", profitText)("lastTimeText", lastTimeText);
}

void StoreElemOffer::Init() {
    ChooseOffer();
    RefreshTime();
    // Without this a second Init would leave two subscriptions running.
    counting.End();
    TimeController::Instance().OnUpdateEvent.Add(&counting, [this] { RefreshTime(); });
}

void StoreElemOffer::ChooseOffer() {
    lastDay = Rebalance::OfferDay();
    const OfferItem& offer = OfferOfDay(lastDay);
    SetStoreGoodsKey(StoreItems::GetByKey(Rebalance::OfferProducts.at(offer.Product))->Name);
    StoreElem::Init();

    const float profit = Rebalance::Profit();
    // Cut to one decimal, never rounded up: 1.5 by a LocalProfit of 1.25 is 1.875 and shows as
    // ×1.8.
    profitText->SetText(Format("×{0}", std::trunc(profit * offer.LocalProfit * 10) / 10));
    if (rewardText)
        rewardText->SetText(std::to_string(ToInt(profit * static_cast<float>(Item().CountGoods))));
}

void StoreElemOffer::RefreshText() {
    title->SetText(Localizator::Translate("OfferTimerTitle", CaseType::Capitalize));
}

void StoreElemOffer::RefreshTime() {
    if (Rebalance::OfferDay() != lastDay)
        ChooseOffer();
    lastTimeText->SetText(GameHelper::GetTimeStringLikeTimer(Rebalance::GetNextDay(), true, true, false));
}
