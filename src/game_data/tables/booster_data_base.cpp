/*
 * Keeps the booster table behind Current and finds its rows by kind, while Fields names the
 * members that the Archive exchanges.
 */
#include "game_data/tables/booster_data_base.h"

#include "engine/assets/table.h"

void BoosterDBItem::Fields(Archive& a) {
    a("BoosterType", BoosterType)("TimerDuration", TimerDuration)("ShopIconSprite", ShopIconSprite);
    a("ShopNameKey", ShopNameKey)("ShopDescriptionKey", ShopDescriptionKey)("ShopPrice", ShopPrice);
}

const BoosterDataBase& BoosterDataBase::Current() {
    static Table::Kept<BoosterDataBase> current;
    return current.Get([] { return Table::Load<BoosterDataBase>("Booster Database"); });
}

const BoosterDBItem* BoosterDataBase::GetBoosterByType(TypeBooster type) const {
    // The first row of a kind wins. The result points into All and is null for a kind without a
    // row.
    const auto booster = std::ranges::find(All, type, &BoosterDBItem::BoosterType);
    return booster != All.end() ? &*booster : nullptr;
}

void BoosterDataBase::Fields(Archive& a) {
    a("All", All);
}
