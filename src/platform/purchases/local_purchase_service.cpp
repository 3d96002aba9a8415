/*
 * Stands in for a shop, with prices from a table and purchases in a SQLite log. Initialize opens
 * the log, loads the prices and then delivers unconfirmed purchases again. Purchase checks for a
 * reason to refuse, shows a sheet, and on acceptance writes a row before raising Purchased. The
 * row stays unconfirmed until Confirm marks it or Refund removes it, and that mark decides what
 * the next start delivers. The receipt is the row's key and also carries the note, so a
 * redelivered purchase can be rebuilt from the log.
 */
#include "engine/assets/table.h"
#include "engine/text/text_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/answer.h"
#include "platform/purchases/purchase_service.h"
#include "platform/service_screen.h"
#include "platform/storage/database.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

// What a shop's own console would hold about a product: tables/PriceList.json, by product id.
struct Listing {
    // Text keys.
    std::string title;
    std::string description;
    Sprite picture;
    double price = 0;

    void Fields(Archive& a) { a("title", title)("description", description)("picture", picture)("price", price); }
};

// A key without a translation is shown as it is, and an empty key gives an empty text without a
// lookup.
std::string Translated(const std::string& key) {
    return TextSource::lookUp && !key.empty() ? TextSource::lookUp(key).value_or(key) : key;
}

class PurchaseSheet final : public ServiceScreen {
public:
    void Fields(Binder& b) override {
        ServiceScreen::Fields(b);
        b("picture", picture)("title", title)("price", price).Action("Buy", this, &PurchaseSheet::Buy);
    }

    void Offer(const Product& product, const Listing& listing) {
        picture->SetSprite(listing.picture);
        title->SetText(product.title);
        price->SetText(product.priceText);
    }

    bool WasAccepted() const { return accepted; }

private:
    void Buy() {
        // Set before Close, which raises ClosedEvent: the listener asks WasAccepted right then,
        // and would otherwise take the purchase for a cancelled one.
        accepted = true;
        Close();
    }

    Ref<Image> picture;
    Ref<Text> title;
    Ref<Text> price;
    bool accepted = false;
};

REGISTER_COMPONENT(PurchaseSheet);

// A text member of a JSON text, or none.
std::optional<std::string> TextMember(const std::string& json, const char* key) {
    // With exceptions turned off, malformed text parses to a discarded value, which is no object,
    // so it ends as none like a missing member.
    const nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object() || !object.contains(key) || !object.at(key).is_string())
        return std::nullopt;
    return object.at(key).get<std::string>();
}

// The note is written into the receipt. One of an older build has none.
std::string NoteIn(const std::string& receipt) {
    // Unwraps the receipt in the order NewReceipt wrapped it: the text in "Payload" is JSON, whose
    // "json" is again a text of JSON, which holds the note. If a layer is missing the note is
    // empty.
    const std::optional<std::string> payload = TextMember(receipt, "Payload");
    const std::optional<std::string> purchase = payload ? TextMember(*payload, "json") : std::nullopt;
    return purchase ? TextMember(*purchase, "note").value_or("") : "";
}

// Sells for nothing. A purchase is in the log before the game hears of it, and stays pending there until confirmed.
class LocalPurchaseService final : public PurchaseService {
public:
    Request<bool> Initialize(std::vector<ProductDefinition> definitions) override {
        return Answer(this, Service::Purchases, false, [this, definitions] {
            OpenLog();
            priceList = *Table::Load<std::map<std::string, Listing>>("PriceList");
            for (const ProductDefinition& definition : definitions)
                types[definition.id] = definition.type;
            // Put off until later, so that the game first hears that the service is ready and then
            // gets the old purchases.
            Later(this, [this] { Redeliver("SELECT product, receipt FROM purchases WHERE NOT confirmed"); });
            return true;
        });
    }

    std::optional<Product> FindProduct(const std::string& id) const override {
        if (!types.contains(id))
            return std::nullopt;
        Product product{.id = id, .type = types.at(id), .currencyCode = "USD"};
        // A product that was defined but has no listing is still found, only not available, and
        // Purchase then refuses it.
        if (const auto listing = priceList.find(id); listing != priceList.end()) {
            product.availableToPurchase = true;
            product.title = Translated(listing->second.title);
            product.description = Translated(listing->second.description);
            product.price = listing->second.price;
            // Written as the shop writes dollars, whatever the game's language.
            product.priceText = fmt::format("${:.2f}", product.price);
        }
        return product;
    }

    void Purchase(const std::string& id, const std::string& note) override {
        // An unknown id becomes a bare product that is not available, so the attempt still ends in
        // PurchaseFailed, with the id in it.
        Product product = FindProduct(id).value_or(Product{.id = id});
        product.note = note;
        using Refusal = std::optional<PurchaseFailure>;
        // The answer is a reason to refuse, so an empty one means go ahead. The value given here
        // is for when the service itself fails to answer.
        Answer(this, Service::Purchases, Refusal(PurchaseFailure::PurchasingUnavailable), [this, product] {
            return ReasonToRefuse(product);
        }).Then(this, [this, product](Refusal refusal) {
            refusal ? PurchaseFailed.Raise(product, *refusal) : Ask(product);
        });
    }

    void Confirm(const Product& product) override {
        Write("UPDATE purchases SET confirmed = 1 WHERE receipt = ?", {product.receipt});
    }

    void Refund(const Product& product) override {
        // A confirmed purchase is left alone, since its goods were already handed over.
        Write("DELETE FROM purchases WHERE receipt = ? AND NOT confirmed", {product.receipt});
    }

    // Only what is owned for good loses its mark. A confirmed consumable keeps it, or the next
    // start would hand it out a second time.
    void ClearTransactionLog() override { Write("UPDATE purchases SET confirmed = 0 WHERE lasting"); }

    Request<bool> RestoreTransactions() override {
        return Answer(this, Service::Purchases, false, [this] {
            if (log)
                Redeliver("SELECT product, receipt FROM purchases WHERE lasting");
            return log.has_value();
        });
    }

private:
    // Can be called repeatedly: the file is opened once and the table made only if absent. Write
    // relies on this, as it may come before Initialize.
    void OpenLog() {
        if (!log)
            log.emplace(Services::DataFolder() / "purchases.db");
        log->Run("CREATE TABLE IF NOT EXISTS purchases(receipt TEXT PRIMARY KEY, product TEXT, lasting, confirmed)");
    }

    std::optional<PurchaseFailure> ReasonToRefuse(const Product& product) {
        // Has to come first. A product is available only after Initialize has opened the log and
        // loaded its listing, so past this line the log can be queried, and Ask can take the
        // listing with `at`.
        if (!product.availableToPurchase)
            return PurchaseFailure::ProductUnavailable;
        // An open sheet counts as a pending purchase, whatever product it offers. In the log only
        // the same product's unconfirmed rows count.
        if (sheet || !log->Run("SELECT 1 FROM purchases WHERE product = ? AND NOT confirmed", {product.id}).empty())
            return PurchaseFailure::ExistingPurchasePending;
        // Consumables are stored with lasting as 0, so they pass here and can be bought again once
        // the last one is confirmed.
        if (!log->Run("SELECT 1 FROM purchases WHERE product = ? AND lasting", {product.id}).empty())
            return PurchaseFailure::DuplicateTransaction;
        return std::nullopt;
    }

    void Ask(const Product& product) {
        sheet = ServiceScreen::Open<PurchaseSheet>("purchase_sheet");
        sheet->Offer(product, priceList.at(product.id));
        sheet->ClosedEvent.Add(this, [this, product] {
            sheet->WasAccepted() ? Sell(product) : PurchaseFailed.Raise(product, PurchaseFailure::UserCancelled);
        });
    }

    void Sell(Product product) {
        Answer(this, Service::Purchases, std::string(), [this, product] {
            // The row is written, unconfirmed, before the receipt is returned. Should the game
            // stop before it handles the event, the next start finds the row and delivers it. An
            // empty receipt stands for failure.
            const std::string receipt = NewReceipt(product);
            const int64_t lasting = product.type != ProductType::Consumable;
            log->Run("INSERT INTO purchases VALUES(?, ?, ?, 0)", {receipt, product.id, lasting});
            return receipt;
        }).Then(this, [this, product](const std::string& receipt) mutable {
            product.receipt = receipt;
            if (receipt.empty())
                PurchaseFailed.Raise(product, PurchaseFailure::Unknown);
            else if (Services::Mode(Service::Purchases) != ServiceMode::Pending)
                Purchased.Raise(product);
        });
    }

    // The order's number is random, so that it is new also to a save that came from another data folder.
    std::string NewReceipt(const Product& product) {
        // Twelve random bytes make 24 hex digits. They also keep receipts apart, which the table
        // needs because the receipt is its primary key: two purchases of one product with the same
        // note differ only here.
        const std::string order = log->Run("SELECT lower(hex(randomblob(12)))").at(0).at(0).Text();
        const nlohmann::json purchase{{"orderId", order}, {"productId", product.id}, {"note", product.note}};
        const nlohmann::json payload{{"json", purchase.dump()}, {"signature", "unsigned"}};
        return nlohmann::json{{"Store", "Local"}, {"TransactionID", order}, {"Payload", payload.dump()}}.dump();
    }

    void Redeliver(const char* query) {
        for (const Database::Row& row : log->Run(query)) {
            // A row whose product is not among the defined ones is passed over but stays in the
            // log, so it can be delivered once the product is defined again.
            if (auto product = FindProduct(row[0].Text())) {
                product->receipt = row[1].Text();
                product->note = NoteIn(product->receipt);
                Guarded([&] { Purchased.Raise(*product); });
            }
        }
    }

    // What cannot be written down now is delivered again at the next start.
    void Write(const char* statement, std::initializer_list<SqlValue> parameters = {}) {
        try {
            OpenLog();
            log->Run(statement, parameters);
        } catch (const StorageError& error) {
            Log::Warning("{}", error.what());
        }
    }

    std::optional<Database> log;
    std::map<std::string, Listing> priceList;
    std::map<std::string, ProductType> types;
    Ref<PurchaseSheet> sheet;
};

} // namespace

std::unique_ptr<PurchaseService> MakeLocalPurchaseService() {
    return std::make_unique<LocalPurchaseService>();
}
