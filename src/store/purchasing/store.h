#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "player_data/money.h"

#include <optional>
#include <string>
#include <vector>

struct Product;

// Stands between the game and the purchasing service, and sees that what was paid for arrives exactly once.
//
// A purchase waits until the game can hand it over. Its goods and its receipt then go into one save, and only when
// that is on the disk is the service told. If the game closes sooner, the service delivers the purchase again: the
// receipt then says whether the goods are still owed.
class Store {
public:
    // Tries again every second until the service is ready.
    static void Init();
    static bool IsInitialized() { return isReady; }
    // None while it cannot be bought.
    static std::optional<Product> FindOnSale(const std::string& key);

    // Paid for, and waiting until the game can hand it over. A second purchase of it is refused meanwhile.
    static bool IsOnItsWay(const std::string& key);

    static void BuyGoods(const std::string& key);
    static void BuyComplite(const std::string& key);
    static void RestorePurchases();
    // Forgets the service and what waits, as a new run of the program knows neither. For tests, which play many runs
    // in one process.
    static void Reset();

    static inline Event<> InitedEvent;
    static inline Event<int, TypeMoney, const std::string&> BuyCompliteEvent;
    static inline Event<> BuyProcedureEndEvent;

    static inline std::string SoundFine;
    static inline std::string SoundFatal;

private:
    static Routine Connect();
    static void ProcessPurchase(const Product& product);
    static Routine DeliverWhenPossible(Product product);
    static void Deliver(const Product& product);
    static void Refuse(const Product& product);
    static void Announce(const std::string& key);
    static void EndWithoutGoods();

    // One entry for each purchase that waits.
    static inline std::vector<std::string> onItsWay;
    static inline bool isStarted = false;
    static inline bool isReady = false;
};
