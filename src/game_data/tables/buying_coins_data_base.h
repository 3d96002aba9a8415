#pragma once

#include <string>
#include <vector>

class Archive;

// A pack of coins that is sold for diamonds.
struct BuyingCoinsDBItem {
    std::string ShopNameKey;
    float Minuts = 0; // The pack holds this many minutes of the player's income.
    int Price = 0;

    void Fields(Archive& a);
};

// The coin packs. The experiments that are active at the table's first use choose its variant for the whole run.
class BuyingCoinsDataBase {
public:
    static const BuyingCoinsDataBase& Current();

    const BuyingCoinsDBItem& GetBuyingCoinsItem(int id) const { return All.at(id); }

    void Fields(Archive& a);

    std::vector<BuyingCoinsDBItem> All;
};
