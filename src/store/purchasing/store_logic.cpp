/*
 * Answers the game's questions about the store by passing them on to Store. The constructor hooks
 * three events of Store and raises their counterparts here, so a listener needs only
 * StoreController::Instance(). Product texts and prices are looked up with FindOnSale on each call
 * and no copy is kept, so the answers follow what is on sale.
 */
#include "store/purchasing/store_logic.h"

#include "engine/core/strings.h"
#include "platform/purchases/purchase_service.h"
#include "store/purchasing/store.h"

namespace {

Product Listed(const std::string& key) {
    // A product that is not on sale becomes a default Product, so the getters need no check of
    // their own.
    return Store::FindOnSale(key).value_or(Product());
}

} // namespace

StoreLogic::StoreLogic() {
    Store::InitedEvent.Add(this, [this] { InitedEvent.Raise(); });
    Store::BuyProcedureEndEvent.Add(this, [this] { BuyProcedureEndEvent.Raise(); });
    Store::BuyCompliteEvent.Add(this, [this](int count, TypeMoney typeMoney, const std::string& id) {
        BuyCompliteEvent.Raise(count, typeMoney, id);
    });
}

void StoreLogic::Init() {
    Store::Init();
}

bool StoreLogic::IsInitialized() const {
    return Store::IsInitialized();
}

void StoreLogic::BuyGoods(const std::string& key) {
    Store::BuyGoods(key);
}

void StoreLogic::BuyComplite(const std::string& key) {
    Store::BuyComplite(key);
}

void StoreLogic::RestorePurchases() {
    Store::RestorePurchases();
}

// Some shops add the game's name in brackets.
std::string StoreLogic::GetProductLocalizedTitleById(const std::string& key) const {
    const std::string title = Listed(key).title;
    // "Gems (Game)" is cut at index 5 and keeps the blank before the bracket. Without a bracket
    // find gives npos and the whole title stays. One that starts with a bracket is left alone, as
    // the cut would leave nothing.
    return title.starts_with('(') ? title : title.substr(0, title.find('('));
}

std::string StoreLogic::GetProductLocalizedDescriptionById(const std::string& key) const {
    return Listed(key).description;
}

std::string StoreLogic::GetProductLocalizedPriceById(const std::string& key) const {
    // Does not go through Listed: joining the fields of a default Product would give a lone blank
    // instead of an empty text.
    const std::optional<Product> product = Store::FindOnSale(key);
    return product ? product->priceText + " " + product->currencyCode : "";
}

double StoreLogic::GetProductLocalizedPriceNumericById(const std::string& key) const {
    return Listed(key).price;
}

std::string StoreLogic::GetProductLocalizedCurrencyById(const std::string& key) const {
    return Listed(key).currencyCode;
}

void StoreLogic::SetSounds(const SoundName& soundFine, const SoundName& soundFatal) {
    Store::SoundFine = soundFine.Name;
    Store::SoundFatal = soundFatal.Name;
}

IStoreLogic& StoreController::Instance() {
    // Built on the first call, which is also when its links to Store's events are made.
    static StoreLogic instance;
    return instance;
}

std::string StoreController::FixPriceString(const std::string& key) {
    // A price text of "99 RUB" arrives here as "99 RUB RUB" and keeps one code; "99 ₽" arrives as
    // "99 ₽ RUB" and keeps only its sign.
    constexpr std::string_view roubles = "RUB";
    std::string price = Instance().GetProductLocalizedPriceById(key);
    // Only once: a price in roubles may have no other sign than a second copy of the code.
    if (const size_t found = price.find(roubles); found != std::string::npos)
        price.erase(found, roubles.size());
    // These codes go wherever they stand, and any other code stays. "$4.99 USD" becomes "$4.99 ",
    // with the joining blank still there.
    for (const std::string_view code : {"JPY", "EUR", "USD"})
        price = ReplaceAll(price, code, "");
    return price;
}
