/*
 * Sells packs of coins for diamonds. The container gives each pack of the database to the card at
 * the same index and listens to that card; a press goes from the card's TryBuy through OnClicked
 * to Buy, which takes the diamonds first and only then adds the coins, saves and shows the reward.
 * A pack has no fixed number of coins: its worth is worked out from the player's income, once for
 * the card's text and again at the purchase.
 */
#include "store/diamond_store/coins_shop.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "field/currency_change_controller.h"
#include "game_data/game_helper.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/diamond_store/diamond_payment.h"
#include "store/diamond_store/store_diamond_popup.h"
#include "store/rewards/take_rewards_popup.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(CoinsShopElement);
REGISTER_COMPONENT(CoinsShopContainer);

namespace {

constexpr double secondsPerMinute = 60;

} // namespace

void CoinsShopElement::Fields(Binder& b) {
    b("nameText", nameText)("priceDiamondText", priceDiamondText)("rewardText", rewardText);
    b("icon", icon)("coinAssetName", coinAssetName).Action("TryBuy", this, &CoinsShopElement::TryBuy);
}

void CoinsShopElement::SetData(const BuyingCoinsDBItem& value) {
    data = value;
    priceDiamondText->SetText(std::to_string(data.Price));
    nameText->SetKey(data.ShopNameKey);
    rewardText->SetText(GameHelper::FormatPrice(GetActualGoodsValue()));
    icon->SetSprite(PlanetsDB::GetCoinSprite(PlayerData::DataPlanets().GetIdCurrentPlanet(), coinAssetName));
}

Sprite CoinsShopElement::GetSprite() const {
    return icon->GetSprite();
}

double CoinsShopElement::GetActualGoodsValue() const {
    const int currency = static_cast<int>(CurrencyChangeController::Currency());
    const double income = PlayerData::DataResources().CoinsPerSecond().GetCPSforCurrency(currency);
    // Coins per second times minutes times 60, rounded to a whole coin: 1.234 a second for a
    // 10-minute pack gives 740.4, so 740.
    return std::nearbyint(income * data.Minuts * secondsPerMinute);
}

void CoinsShopContainer::Fields(Binder& b) {
    b("shopElements", shopElements)("purchaseSound", purchaseSound);
}

void CoinsShopContainer::Init(StoreDiamondPopup& popup) {
    storeDiamondPopup = &popup;
    const std::vector<BuyingCoinsDBItem>& packs = BuyingCoinsDataBase::Current().All;
    for (size_t index = 0; index < packs.size(); ++index) {
        // The layout must hold at least as many cards as there are packs, since at() throws past
        // the end. Cards beyond the last pack get neither data nor a listener.
        shopElements.at(index)->OnClicked.Add(this, &CoinsShopContainer::Buy);
        shopElements.at(index)->SetData(packs[index]);
    }
}

void CoinsShopContainer::Buy(CoinsShopElement& element) {
    if (storeDiamondPopup->IsClosing())
        return;
    const int price = element.GetData().Price;
    // When diamonds are short, PayFrom has already closed the popup and seen to the offer, so
    // there is nothing to undo here.
    if (!DiamondPayment::PayFrom(price, *storeDiamondPopup))
        return;
    PlayerStatisticData& statistics = PlayerData::DataStatistic().PlayerStatisticData();
    statistics.NumberOfCrystallsIsConvertedToCoins += price;
    statistics.CrystalsToCoins += price;
    // Worked out once, so that the sum added and the sum shown in the reward agree, even if income
    // has changed since the card's text was set.
    const double coins = element.GetActualGoodsValue();
    PlayerData::DataResources().AddMoney(coins, TypeMoney::Coin);
    PlayerData::Save();

    SoundController::Play2D(purchaseSound);
    TakeRewardsPopup::Open({{TypeReward::Coin, element.GetSprite(), GameHelper::FormatPrice(coins)}});
}
