#pragma once

#include "engine/assets/sprite.h"
#include "player_data/money.h"

class Archive;

// A free product is paid for by a rewarded video, and the purchasing service never hears of it.
enum class TypeProduct { Consumable = 0, NonConsumable = 1, Subscription = 2, Free = 3 };

// A catalogue row's name, as a layout or a table gives it.
struct StoreGoodsKey {
    std::string Name;

    operator std::string_view() const { return Name; }
};

void Parse(std::string_view text, StoreGoodsKey& key);

// Everything that the store sells or grants. The experiments that are active at the catalogue's first use choose its
// variant for the whole run. Prices are the purchasing service's business.
class StoreItems {
public:
    struct StoreItem {
        std::string Name;
        std::string KeyIos;
        std::string KeyAndroid;
        Sprite Ico;
        TypeProduct Product = TypeProduct::Consumable;
        int CountGoods = 0;
        ::TypeMoney TypeMoney = ::TypeMoney::Diamond;

        // The product's id.
        const std::string& Key() const { return KeyAndroid; }

        void Fields(Archive& a);
    };

    static const StoreItems& Current();

    // The first row with that name, or with that id; null when there is none. Rows last for the whole run.
    static const StoreItem* GetByNameKey(std::string_view nameKey);
    static const StoreItem* GetByKey(std::string_view key);

    static int GetCountItems() { return static_cast<int>(Current().All.size()); }
    static const StoreItem& GetByIndex(int id) { return Current().All.at(id); }
    static std::vector<std::string> AllNamesKeys();
    static Sprite FindGoodsSprite(int countGoods, TypeMoney typeMoneyGoods);

    void Fields(Archive& a);

    std::vector<StoreItem> All;
};
