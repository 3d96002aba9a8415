#pragma once

#include "engine/core/request.h"

#include <string>
#include <vector>

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    std::string title;
    std::string description;
    double price = 0;
    std::string priceText;    // Without the currency's code.
    std::string currencyCode; // Such as "USD".
    // Once bought: JSON whose "Payload" is a text of JSON again, with "json" and "signature".
    std::string receipt;
    // Once bought: what the game asked the shop to keep with the purchase. Empty for one that an older build made.
    std::string note;
};

enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    DuplicateTransaction,
    Unknown
};

// The shop that takes real money.
class PurchaseService : public Owner {
public:
    // Ends with whether the service is ready. After that, purchases that were never confirmed are delivered again.
    virtual Request<bool> Initialize(std::vector<ProductDefinition> products) = 0;
    // None before the service is ready, and for an id that it was not given.
    virtual std::optional<Product> FindProduct(const std::string& id) const = 0;

    // Each attempt ends in exactly one of the two events. The note comes back with the purchase, also when it is
    // delivered again at a later start.
    virtual void Purchase(const std::string& id, const std::string& note) = 0;
    Event<const Product&> Purchased;
    Event<const Product&, PurchaseFailure> PurchaseFailed;

    // Says that the goods were handed over. Until then the purchase is pending, also across runs.
    virtual void Confirm(const Product& product) = 0;
    // Says that the goods can never be handed over: the shop gives the money back, and the purchase is gone.
    virtual void Refund(const Product& product) = 0;
    // Forgets which purchases were confirmed, so that what the player owns for good is delivered again.
    virtual void ClearTransactionLog() = 0;
    // Delivers again what the player owns for good, and ends with whether that worked.
    virtual Request<bool> RestoreTransactions() = 0;
};

std::unique_ptr<PurchaseService> MakeLocalPurchaseService();
