#pragma once

#include "engine/assets/sprite.h"
#include "game_data/race.h"

#include <optional>
#include <vector>

class Archive;

// The pictures of one coin currency.
struct PlanetCoinSprites {
    Sprite Coin;
    Sprite CoinX2;
    Sprite CoinX2High;
    Sprite CoinsPackSmall;
    Sprite CoinsPackMedium;
    Sprite CoinsPackBig;
    Sprite CoinStack;

    // By the name of a field above, in any letter case. Any other name gives none.
    Sprite GetAssetByName(std::string_view typeAsset) const;

    void Fields(Archive& a);
};

// How something looks for one race.
struct RaceItem {
    TypeRace Race = TypeRace::Simple;
    ::Sprite Sprite;

    void Fields(Archive& a);
};

// The backgrounds of one region.
struct PlanetSprites {
    std::vector<RaceItem> RaceItems;

    // That of the race or else of its nearest ancestor; none when neither has one.
    Sprite GetSprite(TypeRace race) const;

    void Fields(Archive& a);
};

// The scenery that a planet's bundle brings. What it leaves out comes from the planet table's default scenery.
struct PlanetAssetsData {
    int idPlanet = 0;
    std::vector<PlanetSprites> Regions;
    std::optional<PlanetCoinSprites> CoinSprites;
    Sprite BubbleRechargeSprite;
    std::vector<Sprite> BubbleSprites; // By region.

    void Fields(Archive& a);
};
