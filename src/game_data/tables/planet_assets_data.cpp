/*
 * Describes the pictures that belong to a planet and resolves them by name or by race. One table
 * of names and members drives both the loading and the lookup of coin pictures, and region
 * backgrounds are found by walking a race's lineage. A failed lookup returns an empty sprite,
 * which callers can test for.
 */
#include "game_data/tables/planet_assets_data.h"

#include "engine/core/archive.h"

namespace {

// Each name is both the Archive's key and the name that GetAssetByName accepts, so renaming one
// affects stored data and callers alike.
constexpr std::pair<std::string_view, Sprite PlanetCoinSprites::*> coinPictures[] = {
    {"Coin", &PlanetCoinSprites::Coin},
    {"CoinX2", &PlanetCoinSprites::CoinX2},
    {"CoinX2High", &PlanetCoinSprites::CoinX2High},
    {"CoinsPackSmall", &PlanetCoinSprites::CoinsPackSmall},
    {"CoinsPackMedium", &PlanetCoinSprites::CoinsPackMedium},
    {"CoinsPackBig", &PlanetCoinSprites::CoinsPackBig},
    {"CoinStack", &PlanetCoinSprites::CoinStack},
};

} // namespace

Sprite PlanetCoinSprites::GetAssetByName(std::string_view typeAsset) const {
    for (const auto& [name, picture] : coinPictures) {
        // Letter case is ignored, so "coinx2" finds CoinX2. The whole name must match, which keeps
        // it apart from CoinX2High.
        if (EqualsIgnoringCase(name, typeAsset))
            return this->*picture;
    }
    return {};
}

void PlanetCoinSprites::Fields(Archive& a) {
    for (const auto& [name, picture] : coinPictures)
        a(name, this->*picture);
}

void RaceItem::Fields(Archive& a) {
    a("Race", Race)("Sprite", Sprite);
}

Sprite PlanetSprites::GetSprite(TypeRace race) const {
    std::vector<TypeRace> lineage;
    RaceTree::SetAllActiveRacesOnPlanet(race, lineage);
    // The outer loop runs over the lineage and not over the items, so closeness of kin decides,
    // not the order in the table.
    for (const TypeRace ancestor : lineage) {
        // The first ancestor with an item ends the search, even if that item's sprite is empty.
        if (const auto item = std::ranges::find(RaceItems, ancestor, &RaceItem::Race); item != RaceItems.end())
            return item->Sprite;
    }
    return {};
}

void PlanetSprites::Fields(Archive& a) {
    a("RaceItems", RaceItems);
}

void PlanetAssetsData::Fields(Archive& a) {
    a("idPlanet", idPlanet)("Regions", Regions)("CoinSprites", CoinSprites);
    a("BubbleRechargeSprite", BubbleRechargeSprite)("BubbleSprites", BubbleSprites);
}
