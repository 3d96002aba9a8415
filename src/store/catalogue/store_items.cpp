/*
 * Loads the store's catalogue and answers lookups in it. Current chooses between two tables at its
 * first use and keeps the one it loaded. The finders pass their tests to FindRow, whose pointers
 * lead into that kept table and are not copies.
 */
#include "store/catalogue/store_items.h"

#include "engine/assets/table.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"

#include <algorithm>

namespace {

// Walks the rows in table order, so of two rows that match, the earlier one wins.
template <class F>
const StoreItems::StoreItem* FindRow(F matches) {
    const auto& rows = StoreItems::Current().All;
    const auto found = std::ranges::find_if(rows, matches);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

void Parse(std::string_view text, StoreGoodsKey& key) {
    key.Name = text;
}

void StoreItems::StoreItem::Fields(Archive& a) {
    a("Name", Name)("KeyIos", KeyIos)("KeyAndroid", KeyAndroid)("Ico", Ico);
    a("Product", Product)("CountGoods", CountGoods)("TypeMoney", TypeMoney);
}

void StoreItems::Fields(Archive& a) {
    a("All", All);
}

const StoreItems& StoreItems::Current() {
    static Table::Kept<StoreItems> current;
    // The choice of table sits inside the loader, so an experiment that changes later does not
    // swap the rows under pointers already handed out.
    return current.Get([] {
        return Table::Load<StoreItems>(RemoteUpgradeBalanceHelper::IsExperimentActive() ? "StoreItemsDBExp"
                                                                                        : "StoreItemsDB");
    });
}

const StoreItems::StoreItem* StoreItems::GetByNameKey(std::string_view nameKey) {
    return FindRow([&](const StoreItem& row) { return row.Name == nameKey; });
}

const StoreItems::StoreItem* StoreItems::GetByKey(std::string_view key) {
    return FindRow([&](const StoreItem& row) { return row.Key() == key; });
}

std::vector<std::string> StoreItems::AllNamesKeys() {
    std::vector<std::string> names;
    for (const StoreItem& row : Current().All)
        names.push_back(row.Name);
    return names;
}

Sprite StoreItems::FindGoodsSprite(int countGoods, TypeMoney typeMoneyGoods) {
    // The count alone would not do, as 100 of one money and 100 of another are different goods.
    // Without a match the caller gets an empty sprite.
    const StoreItem* const found =
        FindRow([&](const StoreItem& row) { return row.CountGoods == countGoods && row.TypeMoney == typeMoneyGoods; });
    return found ? found->Ico : Sprite();
}
