/*
 * Describes the boosters that the shop offers and the table that holds them, reached through
 * Current.
 */
#pragma once

#include "engine/assets/sprite.h"
#include "game_data/kinds.h"

#include <string>
#include <vector>

class Archive;

struct BoosterDBItem {
    TypeBooster BoosterType = TypeBooster::Money2xTimer;
    double TimerDuration = 0; // Seconds.
    Sprite ShopIconSprite;
    std::string ShopNameKey;
    std::string ShopDescriptionKey;
    int ShopPrice = 0;

    void Fields(Archive& a);
};

// The booster table.
class BoosterDataBase {
public:
    static const BoosterDataBase& Current();

    // Null for a kind without a row; otherwise it points into All, so changing that list can
    // invalidate it.
    const BoosterDBItem* GetBoosterByType(TypeBooster type) const;

    void Fields(Archive& a);

    std::vector<BoosterDBItem> All;
};
