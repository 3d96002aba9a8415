#pragma once

#include "engine/core/event.h"
#include "player_data/money.h"
#include "ui/sound/sound_name.h"

// The store as the game sees it. Every key is a product's id.
class IStoreLogic : public Owner {
public:
    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    Event<> InitedEvent;

    // Starts a purchase. However the attempt ends, BuyProcedureEndEvent says so once.
    virtual void BuyGoods(const std::string& key) = 0;
    // Hands a product over as if it had been bought: for the free ones.
    virtual void BuyComplite(const std::string& key) = 0;
    virtual void RestorePurchases() = 0;
    // With the row's count, kind of money and id. The goods have been granted and saved by then.
    Event<int, TypeMoney, const std::string&> BuyCompliteEvent;
    Event<> BuyProcedureEndEvent;

    // Empty, or 0, while the product cannot be bought. The price's text ends in a blank and the currency's code.
    virtual std::string GetProductLocalizedTitleById(const std::string& key) const = 0;
    virtual std::string GetProductLocalizedDescriptionById(const std::string& key) const = 0;
    virtual std::string GetProductLocalizedPriceById(const std::string& key) const = 0;
    virtual double GetProductLocalizedPriceNumericById(const std::string& key) const = 0;
    virtual std::string GetProductLocalizedCurrencyById(const std::string& key) const = 0;

    // For a completed purchase, and for one of a product that the catalogue lacks.
    virtual void SetSounds(const SoundName& soundFine, const SoundName& soundFatal) = 0;
};

// The store that takes money: it answers from the purchasing service, and leaves the buying to Store.
class StoreLogic final : public IStoreLogic {
public:
    StoreLogic();

    void Init() override;
    bool IsInitialized() const override;
    void BuyGoods(const std::string& key) override;
    void BuyComplite(const std::string& key) override;
    void RestorePurchases() override;
    std::string GetProductLocalizedTitleById(const std::string& key) const override;
    std::string GetProductLocalizedDescriptionById(const std::string& key) const override;
    std::string GetProductLocalizedPriceById(const std::string& key) const override;
    double GetProductLocalizedPriceNumericById(const std::string& key) const override;
    std::string GetProductLocalizedCurrencyById(const std::string& key) const override;
    void SetSounds(const SoundName& soundFine, const SoundName& soundFatal) override;
};

// A store that never opens.
class ExampleStoreLogic final : public IStoreLogic {
public:
    void Init() override {}
    bool IsInitialized() const override { return false; }
    void BuyGoods(const std::string&) override {}
    void BuyComplite(const std::string&) override {}
    void RestorePurchases() override {}
    std::string GetProductLocalizedTitleById(const std::string&) const override { return {}; }
    std::string GetProductLocalizedDescriptionById(const std::string&) const override { return {}; }
    std::string GetProductLocalizedPriceById(const std::string&) const override { return {}; }
    double GetProductLocalizedPriceNumericById(const std::string&) const override { return 0; }
    std::string GetProductLocalizedCurrencyById(const std::string&) const override { return {}; }
    void SetSounds(const SoundName&, const SoundName&) override {}
};

// The way to the store.
namespace StoreController {

IStoreLogic& Instance();

// A product's price as cards show it: without the code of a currency whose sign says enough.
std::string FixPriceString(const std::string& key);

} // namespace StoreController
