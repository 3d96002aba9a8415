/*
 * Takes a purchase from the request to goods in the save. The shop answers BuyGoods through
 * Purchased or PurchaseFailed. A paid product waits in a routine until the game can grant it, is
 * then delivered, and is confirmed to the shop only after a save. The receipts in the wallet tell
 * what is still owed: a purchase that comes again with a known receipt is confirmed but not
 * granted again. BuyComplite is a shorter way that grants and saves without the shop.
 */
#include "store/purchasing/store.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/run_statics.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "field/loop/main_game_controller.h"
#include "korrimat/analytics/currency_converter.h"
#include "korrimat/game_analytics/analytics.h"
#include "platform/purchases/purchase_service.h"
#include "platform/services.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/catalogue/store_items.h"
#include "store/purchasing/store_messages.h"
#include "store/purchasing/store_purchases_handler.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/sound_controller.h"

namespace {

constexpr double secondsBetweenAttempts = 1;

#ifdef __APPLE__
constexpr bool restoresOnRequest = true;
#else
// Other shops deliver what the player owns unasked.
constexpr bool restoresOnRequest = false;
#endif

std::vector<ProductDefinition> PaidProducts() {
    std::vector<ProductDefinition> products;
    for (const StoreItems::StoreItem& row : StoreItems::Current().All) {
        // The type is carried over by name, so each paid TypeProduct needs a ProductType of the
        // same name; value() throws for one without.
        if (row.Product != TypeProduct::Free)
            products.push_back({row.Key(), EnumFromName<ProductType>(EnumName(row.Product)).value()});
    }
    return products;
}

void PlayIfSet(const std::string& sound) {
    if (!sound.empty())
        SoundController::Play2D(sound);
}

void CountPayment(const Product& product) {
    PlayerStatisticData& statistics = PlayerData::DataStatistic().PlayerStatisticData();
    statistics.EcPlayerPaid += CurrencyConverter::ConvertToUSD(product.currencyCode, product.price);
    statistics.IsUserPaing = true;
    // Analytics drop what they cannot send, and so never fail a purchase.
    Analytics::PurchaseIsBought(product);
}

// Whichever save comes next holds the goods: one may be skipped, or refused by the disk.
void ConfirmOnceSaved(const Product& product) {
    // The product is captured by copy, because the save may come after the caller has returned.
    PlayerData::SavedEvent.Once(Application(), [product] {
        Log::Info("TRY BUY: COMPLITE!!!!");
        Services::Purchases().Confirm(product);
    });
}

// A player who starts anew should see no ad that they once paid to be rid of.
void RestoreBeforeFirstSave(const Product& product) {
    Log::Info("TRY BUY BEFORE GAME: {}", product.id);
    PlayerData::DataStatistic().PlayerStatisticData().IsFirstPlay = true;
    // The receipt is kept only if something was restored. Deliver then finds it and grants nothing
    // more, but still saves and confirms.
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    if (!wallet.HasReciept(product.receipt) && RestorePurchasesScript::RestorePurchase(product.id))
        wallet.AddReceipt(product.receipt);
}

} // namespace

void Store::Init() {
    if (std::exchange(isStarted, true))
        return;
    PurchaseService& service = Services::Purchases();
    if (PlayerData::GetCountSaves() == 0) {
        service.ClearTransactionLog();
        Log::Info("!!!!!!!!CLEAR TRANSACTIONS !!!!!!!!!!!");
    }
    // Both handlers are in place before Connect starts, so a purchase that the service reports
    // while it initializes is not missed.
    service.Purchased.Add(Application(), &Store::ProcessPurchase);
    service.PurchaseFailed.Add(Application(), [](const Product& product, PurchaseFailure reason) {
        Log::Info("OnPurchaseFailed {} | {}", product.id, EnumName(reason));
        EndWithoutGoods();
    });
    Routines::Start(Application(), Connect());
}

void Store::Reset() {
    onItsWay.clear();
    // With isStarted left true, Init would return at once in the next run and the store would
    // never connect.
    isStarted = isReady = false;
    SoundFine.clear();
    SoundFatal.clear();
}
FORGOTTEN_WITH_THE_RUN(Store::Reset);

Routine Store::Connect() {
    while (true) {
        const Request<bool> attempt = Services::Purchases().Initialize(PaidProducts());
        // Set before InitedEvent is raised, so that listeners can look products up at once. Until
        // then FindOnSale finds nothing.
        isReady = co_await attempt;
        if (isReady)
            break;
        co_await RealSeconds(secondsBetweenAttempts);
    }
    InitedEvent.Raise();
}

std::optional<Product> Store::FindOnSale(const std::string& key) {
    const std::optional<Product> product = isReady ? Services::Purchases().FindProduct(key) : std::nullopt;
    return product && product->availableToPurchase ? product : std::nullopt;
}

void Store::BuyGoods(const std::string& key) {
    // A product that is unknown, not for sale, or asked for before the shop is ready ends the
    // procedure here, so that listeners of BuyProcedureEndEvent are not left waiting.
    if (FindOnSale(key))
        Services::Purchases().Purchase(key, StorePurchasesHandler::SaleNote(key));
    else
        EndWithoutGoods();
}

void Store::EndWithoutGoods() {
    MonetizationRebalanceHelper::CancelOfferReward();
    BuyProcedureEndEvent.Raise();
}

void Store::ProcessPurchase(const Product& product) {
    Log::Info("TRY BUY: {}", product.id);
    // Has to run before the delivery starts, which looks for the receipt that this may add.
    if (PlayerData::GetCountSaves() == 0)
        RestoreBeforeFirstSave(product);
    Routines::Start(Application(), DeliverWhenPossible(product));
    // Marks the end of dealing with the shop, not of the delivery, which may still be waiting in
    // its routine.
    BuyProcedureEndEvent.Raise();
}

bool Store::IsOnItsWay(const std::string& key) {
    return std::ranges::find(onItsWay, key) != onItsWay.end();
}

// Takes the product by value: the routine goes on over many frames, and a reference could outlive
// what it refers to.
Routine Store::DeliverWhenPossible(Product product) {
    onItsWay.push_back(product.id);
    // Paid for and not yet there: the player is told at once, rather than left to wonder and pay again.
    for (bool isTold = false; !StorePurchasesHandler::CanGrant(product.id, product.note); co_await NextFrame()) {
        // The flag takes the answer of Open, so a popup that could not open is tried again in the
        // next frame, and one that did is not repeated.
        if (!isTold && MainGameController::IsGameActive() &&
            StorePurchasesHandler::AwaitsTheTime(product.id, product.note))
            isTold = PurchaseOnItsWayPopup::Open(product.id);
    }
    // Removes a single entry. If the same product is waiting twice, the other one keeps IsOnItsWay
    // true.
    onItsWay.erase(std::ranges::find(onItsWay, product.id));
    // If granting throws, neither the receipt nor the confirmation is reached, so the purchase is
    // not confirmed for goods that were not given.
    try {
        Deliver(product);
    } catch (const std::exception& error) {
        Log::Fault("TRY BUY: ERROR!!! {}", error.what());
    }
}

void Store::Deliver(const Product& product) {
    Log::Info("TRY BUY IN GAME: {}", product.id);
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    const bool isOwed = !wallet.HasReciept(product.receipt);
    // Only what is owed can be refused. With a known receipt the goods were granted before, and a
    // refund would give the money back for them.
    if (isOwed && !StorePurchasesHandler::CanDeliver(product.id, product.note))
        return Refuse(product);
    if (isOwed) {
        StorePurchasesHandler::PurchaseCompliteHandler(product.id, product.note);
        wallet.AddReceipt(product.receipt);
        CountPayment(product);
    }
    // Subscribed before the save, so that this save can already confirm. Goods and receipt are
    // both in place by now, and so are saved together. A repeated purchase comes here too, since
    // it still needs its confirmation.
    ConfirmOnceSaved(product);
    PlayerData::Save(true);
    // Comes last, so that a listener that throws can no longer keep the goods from being saved.
    if (isOwed)
        Announce(product.id);
}

// Never confirmed: the shop gives the money back.
void Store::Refuse(const Product& product) {
    Log::Info("TRY BUY: CANNOT BE DELIVERED {}", product.id);
    Services::Purchases().Refund(product);
    PopupSystem::Instance().OpenPopup<UndeliveredPurchasePopup>();
}

// There is no receipt or confirmation here, and nothing is checked first: the caller must know
// that the goods may be given.
void Store::BuyComplite(const std::string& key) {
    StorePurchasesHandler::PurchaseCompliteHandler(key);
    PlayerData::Save(true);
    Guarded([&] { Announce(key); });
    BuyProcedureEndEvent.Raise();
}

void Store::Announce(const std::string& key) {
    const StoreItems::StoreItem* const row = StoreItems::GetByKey(key);
    // A key that is not in the catalogue gets the other sound and raises no event, so handlers are
    // called only for goods that have a row.
    PlayIfSet(row ? SoundFine : SoundFatal);
    if (row)
        BuyCompliteEvent.Raise(row->CountGoods, row->TypeMoney, row->Key());
}

// A player who already has no ads is told so without asking the shop. Otherwise the request is
// sent only on Apple platforms and once the store is ready; elsewhere a ready store does nothing
// here.
void Store::RestorePurchases() {
    if (PlayerData::DataResources().NoAds()) {
        PopupSystem::Instance().OpenPopup<PurchaseRestoredPopup>();
    } else if (!isReady) {
        Log::Warning("RestorePurchases FAIL. Not initialized.");
    } else if (restoresOnRequest) {
        Log::Info("RestorePurchases started ...");
        Services::Purchases().RestoreTransactions().Then(Application(), [](bool succeeded) {
            succeeded ? PlayerData::Save(true) : Log::Warning("RestorePurchases FAIL.");
        });
    }
}
