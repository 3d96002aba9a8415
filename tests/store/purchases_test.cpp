#include "engine/assets/table.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/text/format.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "field/loop/main_game_controller.h"
#include "platform/purchases/purchase_service.h"
#include "platform/storage/database.h"
#include "player_data/player_data.h"
#include "player_data/saving/save_manager.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/catalogue/store_items.h"
#include "store/diamond_store/store_diamond_popup.h"
#include "store/offers/starter_offers.h"
#include "store/purchasing/store_elem.h"
#include "store/purchasing/store_logic.h"
#include "store/purchasing/store_messages.h"
#include "support/game_fixture.h"
#include "support/test_owner.h"
#include "support/touch.h"
#include "ui/popups/popup_system.h"

#include <map>

namespace {

// Whatever money can buy, by kind. Kinds of which there is none are left out.
using Holdings = std::map<std::string, double>;

struct Sale {
    std::string name;
    Holdings goods;
};

void PrintTo(const Sale& sale, std::ostream* out) {
    *out << sale.name;
}

const Sale everyProduct[] = {
    {"diamonds.1", {{"diamonds", 40}}},
    {"diamonds.2", {{"diamonds", 100}}},
    {"diamonds.3", {{"diamonds", 280}}},
    {"diamonds.4", {{"diamonds", 620}}},
    {"diamonds.5", {{"diamonds", 1400}}},
    {"diamonds.6", {{"diamonds", 3800}}},
    {"offernoads", {{"diamonds", 60}, {"no ads", 1}}},
    {"noads", {{"no ads", 1}}},
    {"strangechest", {{"diamonds", 100}, {"double income", 172800}}},
    {"megatap", {{"mega tap", 14400}}},
    {"safebox", {{"diamonds", 42}, {"in safe", -12}}},
    {"creatures.pack.1", {{"packs", 1}}},
    {"creatures.pack.2", {{"packs", 1}, {"pack creature", 1}}},
    {"creatures.pack.3", {{"packs", 1}, {"pack creature", 2}}},
    {"creatures.pack.4", {{"packs", 1}, {"pack creature", 3}}},
    {"revuzoevent.offer1", {{"amber", 50'000}}},
    {"revuzoevent.offer2", {{"amber", 5'000'000}}},
    {"halloweenplanet", {{"planets", 1}}},
};

// What the disk holds beyond what the save "middle" began with.
Holdings Gained() {
    const SaveData save = SaveManagerBase::LoadPlayerSaveData().value();
    Holdings gained{{"diamonds", save.ResourcesData.Diamonds - 60.0},
                    {"in safe", save.ResourcesData.DiamondsInSafe - 12.0},
                    {"no ads", save.ResourcesData.NoAds},
                    {"packs", save.ProgressData.InAppPackCreaturesLevel},
                    {"pack creature", save.ProgressData.InAppPackCreaturesID},
                    {"planets", save.PlanetsData.PlanetsList.size() - 1.0}};
    for (const auto& timer : save.TimersData.Timers) {
        gained["mega tap"] += timer->TypeTimer == TypeTimer::MegaTapTimer ? timer->GetFullTime() : 0;
        gained["double income"] += timer->TypeTimer == TypeTimer::StrangeChest ? timer->GetFullTime() : 0;
    }
    // Whatever an event starts with is less than any offer.
    constexpr double amberStep = 50'000;
    gained["amber"] = std::floor(GameEventSystem::GetCurrentGameEventData()->Amber() / amberStep) * amberStep;
    std::erase_if(gained, [](const auto& kind) { return kind.second == 0; });
    return gained;
}

// Read past StoreItems, which must not choose its variant before the save is loaded. Both have the same ids.
std::string IdOf(const std::string& name) {
    const auto catalogue = Table::Load<StoreItems>("StoreItemsDB");
    return std::ranges::find(catalogue->All, name, &StoreItems::StoreItem::Name)->Key();
}

Database ShopLog() {
    return Database(Services::DataFolder() / "purchases.db");
}

size_t Pending() {
    return ShopLog().Run("SELECT 1 FROM purchases WHERE NOT confirmed").size();
}

class Purchases : public GameFixture {
protected:
    void StartShopping(const std::string& save = "middle") {
        Start(save);
        Play(1);
        StoreController::Instance().BuyProcedureEndEvent.Add(TestOwner(), [this] { ++attemptsEnded; });
        Services::Purchases().Purchased.Add(Application(), [this](const Product& product) { delivered = product; });
    }

    // Starts as after a run that was closed when the money had been taken, but before the shop was told any more.
    void StartOwing(const std::string& id, const std::string& save = "middle",
                    const std::function<void(SaveData&)>& edit = nullptr) {
        Launch(save, edit);
        Services::Purchases().ClearTransactionLog();
        ShopLog().Run("INSERT INTO purchases VALUES('old receipt', ?, 0, 0)", {id});
        ASSERT_TRUE(PlayUntil(MainGameController::IsGameActive));
        Play(2);
    }

    static void CheckOut(const std::string& id, const char* button) {
        PopupSystem::Instance().CloseAll();
        StoreController::Instance().BuyGoods(id);
        Play(0.5);
        TapNode(button);
        Play(0.5);
    }

    int attemptsEnded = 0;
    Product delivered;
};

class EveryProduct : public Purchases, public testing::WithParamInterface<Sale> {
protected:
    static std::string Id() { return IdOf(GetParam().name); }
};

TEST_P(EveryProduct, ArrivesOnceWhenBoughtAndOtherwiseNotAtAll) {
    StartShopping();
    CheckOut(Id(), "Cancel");
    Services::SetMode(Service::Purchases, ServiceMode::Fail);
    StoreController::Instance().BuyGoods(Id());
    Play(0.5);
    PlayerData::Save();
    EXPECT_EQ(Gained(), Holdings());
    EXPECT_EQ(attemptsEnded, 2);

    Services::SetMode(Service::Purchases, ServiceMode::Ok);
    CheckOut(Id(), "Buy");
    EXPECT_EQ(Gained(), GetParam().goods);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(attemptsEnded, 3);

    const double paid = Document().StatisticData.EcPlayerPaid;
    Services::Purchases().Purchased.Raise(Product(delivered));
    Play(0.5);
    EXPECT_EQ(Gained(), GetParam().goods);
    EXPECT_EQ(Document().StatisticData.EcPlayerPaid, paid);
}

TEST_P(EveryProduct, ArrivesAfterARestart) {
    StartOwing(Id());
    EXPECT_EQ(Gained(), GetParam().goods);
    EXPECT_EQ(Pending(), 0u);
}

// The goods were saved, but the game closed before the shop heard of it, so the shop delivers the purchase again.
TEST_P(EveryProduct, IsNotGivenAgainAfterARestartThatTheShopMissed) {
    StartOwing(Id(), "middle", [](SaveData& save) { save.ResourcesData.Receipts.push_back("old receipt"); });
    EXPECT_EQ(Gained(), Holdings());
    EXPECT_EQ(Pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Store, EveryProduct, testing::ValuesIn(everyProduct));

TEST_F(Purchases, EveryPaidRowHasAPriceAndATest) {
    StartShopping();
    for (const StoreItems::StoreItem& row : StoreItems::Current().All) {
        const bool isPaid = row.Product != TypeProduct::Free;
        EXPECT_EQ(StoreController::Instance().GetProductLocalizedPriceNumericById(row.Key()) > 0, isPaid) << row.Name;
        EXPECT_EQ(std::ranges::count(everyProduct, row.Name, &Sale::name), isPaid) << row.Name;
    }
    EXPECT_EQ(StoreController::FixPriceString("noads"), "$2.99 ");
}

TEST_F(Purchases, TheShopIsToldOnlyWhenASaveHasBeenWritten) {
    StartShopping();
    PlayerData::CanSaving = false;
    CheckOut(IdOf("diamonds.1"), "Buy");
    Services::Purchases().Purchased.Raise(Product(delivered));
    Play(4);
    EXPECT_EQ(Pending(), 1u);

    PlayerData::CanSaving = true;
    Services::SetMode(Service::Disk, ServiceMode::Fail);
    PlayerData::Save();
    // The save is written beside the game, and lands by the next frame.
    PlayFrames(1);
    Services::SetMode(Service::Disk, ServiceMode::Ok);
    EXPECT_EQ(Pending(), 1u);
    EXPECT_EQ(Gained(), Holdings());

    Play(4);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(Gained(), (Holdings{{"diamonds", 40}}));
}

// A receipt proves a payment: it belongs in the save, and not in a log that a player may send us.
TEST_F(Purchases, TheLogNamesTheProductAndKeepsItsReceipt) {
    StartShopping();
    std::string log;
    const Log::Handler handler([&](LogLevel, const std::string& line) { log += line + '\n'; });
    CheckOut(IdOf("diamonds.1"), "Buy");
    ASSERT_FALSE(delivered.receipt.empty());
    EXPECT_NE(log.find(delivered.id), std::string::npos);
    EXPECT_EQ(log.find(delivered.receipt), std::string::npos);
    EXPECT_EQ(log.find("orderId"), std::string::npos);
}

TEST_F(Purchases, RestoringWhatIsThereAlreadySaysSo) {
    StartShopping();
    StoreController::Instance().RestorePurchases();
    EXPECT_FALSE(PopupSystem::Instance().IsPopupOpened<PurchaseRestoredPopup>());
    PlayerData::DataResources().SetNoAds(true);
    StoreController::Instance().RestorePurchases();
    EXPECT_TRUE(PopupSystem::Instance().IsPopupOpened<PurchaseRestoredPopup>());
}

TEST_F(Purchases, AListenerThatThrowsDoesNotBringTheGoodsAgain) {
    StartShopping();
    StoreController::Instance().BuyCompliteEvent.Add(TestOwner(), [] { throw std::runtime_error("A slip"); });
    CheckOut(IdOf("diamonds.1"), "Buy");
    EXPECT_EQ(Log::TakeFaultCount(), 1);
    EXPECT_EQ(attemptsEnded, 1);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(Gained(), (Holdings{{"diamonds", 40}}));
}

TEST_F(Purchases, ARefusedOrCancelledOfferEndsAndLeavesNoBonusBehind) {
    StartShopping();
    StoreController::Instance().BuyGoods("no such product");
    EXPECT_EQ(attemptsEnded, 1);
    MonetizationRebalanceHelper::SetOfferReward();
    CheckOut(IdOf("diamonds.3"), "Cancel");
    CheckOut(IdOf("diamonds.3"), "Buy");
    EXPECT_EQ(Gained(), (Holdings{{"diamonds", 280}}));
}

// The thanks show the goods flying in, which are in the wallet already; diamonds spent meanwhile do not come back.
TEST_F(Purchases, TheThanksForAPurchaseGiveNothingMore) {
    StartShopping();
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    for (const uint32_t left : {0u, 40u}) {
        CheckOut(IdOf("diamonds.1"), "Buy");
        ASSERT_TRUE(FindActiveNode("TakeRewardsPopup"));
        wallet.RemoveMoney(wallet.Diamonds() - left, TypeMoney::Diamond, false);
        TapNode("Take");
        Play(1);
        EXPECT_EQ(wallet.Diamonds(), left);
    }
}

TEST_F(Purchases, APlanetThatIsOwnedIsNotAddedAgain) {
    StartShopping();
    StoreController::Instance().BuyComplite(IdOf("halloweenplanet"));
    StoreController::Instance().BuyComplite(IdOf("halloweenplanet"));
    EXPECT_EQ(Gained(), (Holdings{{"planets", 1}}));
}

// Only the removal of ads is restored before the first save: anything else waits for that save, and the shop with it.
TEST_F(Purchases, WhatArrivesBeforeTheFirstSaveWaitsForIt) {
    PlayerData::CanSaving = false;
    StartOwing(IdOf("diamonds.1"), "middle", [](SaveData& save) { save.SaveCount = 0; });
    ASSERT_EQ(PlayerData::GetCountSaves(), 0u);
    const uint32_t diamonds = PlayerData::DataResources().Diamonds();
    EXPECT_EQ(Pending(), 1u);

    PlayerData::CanSaving = true;
    PlayerData::Save();
    Play(1);
    EXPECT_EQ(PlayerData::DataResources().Diamonds(), diamonds + StoreItems::GetByNameKey("diamonds.1")->CountGoods);
    EXPECT_EQ(Document().ResourcesData.Receipts.size(), 1u);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(Purchases, ANewPlayerGetsTheStarterOfferBackAtOnceAndOnce) {
    StartOwing("offernoads", "");
    EXPECT_TRUE(PlayerData::DataResources().NoAds());
    EXPECT_EQ(PlayerData::DataResources().Diamonds(), 5u + 60);
    EXPECT_EQ(Document().ResourcesData.Receipts.size(), 1u);
}

TEST(StarterOffer, TheOldPriceIsWrittenAsTheShopWritesPrices) {
    EXPECT_EQ(FirstOfferPurchasePopup::OldPrice(0.99, "$0.99 USD", "USD"), "$1.41");
    EXPECT_EQ(FirstOfferPurchasePopup::OldPrice(1.99, "1,99€ EUR", "EUR"), "2,84€");
    EXPECT_EQ(FirstOfferPurchasePopup::OldPrice(0, "", ""), "");
}

TEST(StarterOffer, TheOldPriceKeepsTheCurrencyWhereverAndHoweverItIsWritten) {
    const struct {
        double price;
        const char* priceText;
        const char* code;
        const char* oldPrice;
    } cases[] = {
        {149, "149.00 RUB", "RUB", "212.86 RUB"},     // the code is the only sign
        {149, "149.00 RUB RUB", "RUB", "212.86 RUB"}, // the shop's code and the store's
        {149, "RUB 149.00", "RUB", "RUB 212.86"},
        {149, "RUB 149.00 RUB", "RUB", "RUB 212.86"},
        {4.99, "R$ 4.99", "BRL", "R$ 7.13"},
        {4.99, "R$ 4.99 BRL", "BRL", "R$ 7.13"},
        {149, "149,00\u00a0\u20bd RUB", "RUB", "212,86\u00a0\u20bd"}, // a space that does not break stays
        {1.99, "1.99", "", "2.84"},
        {1.99, "free", "USD", ""},
    };
    for (const auto& [price, priceText, code, oldPrice] : cases)
        EXPECT_EQ(FirstOfferPurchasePopup::OldPrice(price, priceText, code), oldPrice) << priceText;
}

TEST(StarterOffer, TheOldPriceKeepsTheShopsDecimalMarkInAnyLanguage) {
    // A German game writes "2,65M", but the shop beside it still writes dollars its own way.
    NumberStyle::Current() = {",", "."};
    EXPECT_EQ(FirstOfferPurchasePopup::OldPrice(2.99, "$2.99", "USD"), "$4.27");
    EXPECT_EQ(FirstOfferPurchasePopup::OldPrice(2.99, "2,99 €", "EUR"), "4,27 €");
}

// A thousand or more keeps the shop's thousands mark, and one that the shop's price has no thousands for yet takes the
// mark that goes with its decimal one.
TEST(StarterOffer, TheOldPriceKeepsTheShopsThousandsMark) {
    NumberStyle::Current() = {",", "."};
    const std::tuple<double, const char*, const char*> cases[] = {
        {1299, "$1,299.00", "$1,855.71"},
        {1299, "1.299,00 €", "1.855,71 €"},
        {1299, "1\u00a0299,00\u00a0\u20bd", "1\u00a0855,71\u00a0\u20bd"},
        {999, "$999.00", "$1,427.14"},
        {999, "999,00 €", "1.427,14 €"},
        {1299000, "$1,299,000.00", "$1,855,714.29"},
        // A currency that the shop writes without cents has none in the old price either.
        {1200, "\u00a51,200", "\u00a51,714"},
        {15000, "Rp 15.000", "Rp 21.429"},
        {149, "149 \u20bd", "213 \u20bd"},
    };
    for (const auto& [price, priceText, oldPrice] : cases)
        EXPECT_EQ(FirstOfferPurchasePopup::OldPrice(price, priceText, ""), oldPrice) << priceText;
}

// A purchase that the shop has not answered when the run ends holds up no card of the next run's.
TEST(PurchaseRuns, AnAttemptLeftOpenByOneRunHoldsUpNoneInTheNext) {
    const auto press = [] {
        const Ref<StoreDiamondPopup> store = PopupSystem::Instance().OpenPopup<StoreDiamondPopup>();
        PlaySeconds(1);
        for (const Ref<StoreElem>& card : store->node->GetAllInChildren<StoreElem>()) {
            if (card->node->IsActiveInTree()) {
                card->TryBuy();
                break;
            }
        }
        PlaySeconds(0.5);
    };
    {
        GameRun run;
        run.Start("middle");
        press();
        ASSERT_TRUE(StoreElem::IsPurchaseProcess());
    }
    RunStatics::Forget();
    GameRun run;
    run.Start("middle");
    EXPECT_FALSE(StoreElem::IsPurchaseProcess());
    press();
    EXPECT_TRUE(StoreElem::IsPurchaseProcess()) << "a card of this run can be pressed";
}

} // namespace
