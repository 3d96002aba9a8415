/*
 * Runs the same two checks over every way to spend diamonds that the table of cards lists. A card
 * names a save and a function that opens the right popup and returns a Purchase: a price, a press
 * and a way to measure the goods. The fixture starts the save, pauses the field and calls that
 * function; the test then sets the wallet one diamond below or above the price, presses, and
 * compares wallet and goods. A new kind of purchase needs only a function and a row in the table.
 */
#include <typeindex>

#include "field/income/start_collect_popup.h"
#include "field/loop/game_controller.h"
#include "player_data/clock/time_controller.h"
#include "player_data/constants.h"
#include "player_data/player_data.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/money_box_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/chests/creature_chest_controller.h"
#include "store/creature_store/cat_shop_elem.h"
#include "store/creature_store/creature_store_popup.h"
#include "store/diamond_store/coins_shop.h"
#include "store/diamond_store/no_diamonds_popup.h"
#include "store/diamond_store/store_creatures_chest.h"
#include "store/diamond_store/store_diamond_popup.h"
#include "support/game_fixture.h"
#include "ui/popups/popup_system.h"

namespace {

PlayerResourcesDataWrapper& Wallet() {
    return PlayerData::DataResources();
}

PlanetResourceDataWrapper& Field() {
    return PlayerData::DataPlanets().GetCurrentPlanet()->PlanetResourceData();
}

PopupController& Popups() {
    return PopupSystem::Instance();
}

template <class T>
Ref<T> Open() {
    const Ref<T> popup = Popups().OpenPopup<T>();
    PlaySeconds(1);
    return popup;
}

// What a card asks, how it is pressed, and what it gives: a number that grows by at least `least` with the goods.
struct Purchase {
    double price;
    std::function<void()> press;
    // A function and not a number, because it is read before and after the press and the
    // difference is what counts.
    std::function<double()> goods;
    double least = 1;
};

struct Card {
    const char* name;
    const char* save;
    // The opener's kind: where a player who declines the offer of diamonds is again.
    std::type_index opener;
    // Changes the save before it is loaded; null where the save serves as it is.
    std::function<void(SaveData&)> edit;
    // Opens popups, so it may run only once the game has started.
    std::function<Purchase()> open;
};

// The creatures of the field and those of a chest that waits to be opened.
double Creatures() {
    // A bought chest that is still closed counts as the creatures it will give. With 7 on the
    // field and a chest waiting, the result is 7 + usualCount, whether or not the chest has been
    // opened yet.
    int creatures = Field().HasBoughtChest() ? CreatureChestController::usualCount : 0;
    for (int idRegion = 0; idRegion < Constants::MaxNumberOfRegion; ++idRegion)
        creatures += Field().GetNumberOfCreaturesByRegion(idRegion);
    return creatures;
}

// A pack is worth minutes of income; the seconds of the test bring far less.
Purchase CoinsPack() {
    const Ref<CoinsShopElement> pack = Open<StoreDiamondPopup>()->node->GetInChildren<CoinsShopElement>();
    // The lambda holds its own Ref to the pack, as the Purchase outlives this function.
    return {static_cast<double>(pack->GetData().Price), [pack] { pack->TryBuy(); }, [] { return Wallet().Coins(); },
            pack->GetActualGoodsValue()};
}

Purchase StoreChest() {
    // Puts a fresh hour on the timer of the free chest before the popup opens, so that the chest
    // has to be paid for. Whatever timer the save brought is removed first.
    ITimeController& clock = TimeController::Instance();
    if (const auto free = clock.GetTimer(TypeTimer::CreaturesChest))
        clock.DestroyTimer(free);
    clock.CreateTimer(TypeTimer::CreaturesChest, 3600);
    const Ref<StoreCreaturesChest> chest = Open<StoreDiamondPopup>()->node->GetInChildren<StoreCreaturesChest>();
    return {StoreCreaturesChest::CreatureChestPrice, [chest] { chest->BuyCreaturesChest(); }, Creatures,
            CreatureChestController::usualCount};
}

Purchase Creature() {
    constexpr int id = 6;
    const Ref<CatShopElem> row = Open<CreatureStorePopup>()->GetShopElements().at(id);
    // Counts only what was bought for diamonds, so creatures gained in another way do not pass for
    // goods.
    const auto bought = [] {
        PlanetProgressDataWrapper& progress = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
        return static_cast<double>(progress.GetCountOfBoughtCreature(id, TypeMoney::Diamond));
    };
    return {static_cast<double>(row->GetDiamondPrice()), [row] { row->TryBuyEvent.Raise(*row, TypeMoney::Diamond); },
            bought};
}

Purchase CreatureStoreChest() {
    const Ref<CreatureStorePopup> store = Open<CreatureStorePopup>();
    return {CreatureStorePopup::CreatureChestPrice, [store] { store->BuyCreaturesChest(); }, Creatures,
            CreatureChestController::usualCount};
}

// The box's popup stays open under the offer, so a second press reaches it.
Purchase TripledMoneyBox() {
    // This popup is opened by the game itself after an absence, so the function waits for it, at
    // most 30 rounds of a second.
    for (int second = 0; second < 30 && !Popups().IsPopupOpened<StartCollectPopup>(); ++second)
        PlaySeconds(1);
    PlaySeconds(1);
    const Ref<StartCollectPopup> popup = Popups().GetActivePopup<StartCollectPopup>();
    return {StartCollectPopup::X2MoneyBoxPrice, [popup] { popup->TakeX2ByDiamond(); },
            [] { return Wallet().MoneyBox()->GetCoinsInMoneyBox(); }};
}

void UsedFreeChest(SaveData& save) {
    // With the free chest already used, the store asks its price in diamonds.
    save.ProgressData.HasUsedFreeLootbox = true;
}

void AwayHalfAnHour(SaveData& save) {
    // 1800 seconds before the date the test services start from, which makes the player half an
    // hour absent.
    save.LastSaveSynchronized = TestServices::defaultDate - 1800;
}

const Card cards[] = {
    {"CoinsPack", "middle", typeid(StoreDiamondPopup), nullptr, CoinsPack},
    {"StoreChest", "middle", typeid(StoreDiamondPopup), nullptr, StoreChest},
    {"Creature", "classic", typeid(CreatureStorePopup), nullptr, Creature},
    {"CreatureStoreChest", "classic", typeid(CreatureStorePopup), UsedFreeChest, CreatureStoreChest},
    {"TripledMoneyBox", "middle", typeid(StartCollectPopup), AwayHalfAnHour, TripledMoneyBox},
};

// GoogleTest finds this by the namespace of Card, so it has to stay beside it; otherwise a failure
// would print the card as raw bytes.
void PrintTo(const Card& card, std::ostream* out) {
    *out << card.name;
}

// Counts the active offers among the popups instead of asking whether one is open, since only a
// count can reveal a second one on top of the first.
int OffersOfDiamonds() {
    int offers = 0;
    for (const Ref<Node>& popup : Popups().GetPopupsParent()->Children())
        offers += popup->IsActive() && popup->Get<NoDiamondsPopup>();
    return offers;
}

class DiamondSpending : public GameFixture, public testing::WithParamInterface<Card> {
protected:
    // The field stands still, so that nothing but the card changes the wallet.
    Purchase OpenCard() {
        // The order matters: the save is loaded, runs for a moment and is paused before the card
        // opens, so the goods are measured on a field at rest.
        const Card& card = GetParam();
        Start(card.save, card.edit);
        Play(1);
        GameController::Instance()->SetPauseGame(true);
        return card.open();
    }

    static void HoldDiamonds(double diamonds) {
        // Empties the wallet first and then adds, so the amount is exact whatever the save held.
        Wallet().HardRemoveMoney(static_cast<double>(Wallet().Diamonds()), TypeMoney::Diamond, false);
        Wallet().AddMoney(diamonds, TypeMoney::Diamond, false);
    }
};

} // namespace

TEST_P(DiamondSpending, ShortOfTheOfferOpensOnceAndTakesAndGivesNothing) {
    const Purchase purchase = OpenCard();
    // One short is the closest case that must still be refused: at a price of 50 the player holds
    // 49 and keeps 49.
    HoldDiamonds(purchase.price - 1);
    const double goods = purchase.goods();
    purchase.press();
    purchase.press(); // A bounce of the finger.
    Play(2);
    EXPECT_EQ(OffersOfDiamonds(), 1);
    EXPECT_EQ(static_cast<double>(Wallet().Diamonds()), purchase.price - 1);
    // Allows growth below the least amount, because coins may trickle in while the test plays.
    EXPECT_LT(purchase.goods() - goods, purchase.least);

    Popups().GetActivePopup<NoDiamondsPopup>()->PressNo();
    Play(2);
    EXPECT_EQ(OffersOfDiamonds(), 0);
    // Declining has to lead back to the popup the press came from, so the player can go on there.
    EXPECT_TRUE(Popups().GetActivePopup(GetParam().opener));
    EXPECT_EQ(static_cast<double>(Wallet().Diamonds()), purchase.price - 1);
}

TEST_P(DiamondSpending, EnoughPaysThePriceOnceForTheGoods) {
    const Purchase purchase = OpenCard();
    // One diamond over the price: at 50 the player holds 51 and must end with 1, so a wrong or
    // repeated charge shows.
    HoldDiamonds(purchase.price + 1);
    const double goods = purchase.goods();
    purchase.press();
    Play(2);
    EXPECT_EQ(OffersOfDiamonds(), 0);
    EXPECT_EQ(Wallet().Diamonds(), 1u);
    EXPECT_GE(purchase.goods() - goods, purchase.least);
}

// The card's name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cards, DiamondSpending, testing::ValuesIn(cards),
                         [](const testing::TestParamInfo<Card>& info) { return info.param.name; });
