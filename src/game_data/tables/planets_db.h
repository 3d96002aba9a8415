#pragma once

#include "game_data/kinds.h"
#include "game_data/tables/planet_assets_data.h"
#include "player_data/money.h"

#include <string>

// The motes that drift over a planet's first region.
struct AmbientParticles {
    ::Sprite Sprite;
    Color Tint;
    Vec2 Drift{0}; // World units a second.

    void Fields(Archive& a);
};

// One row of the planet table.
struct PlanetData {
    int Id = 0;
    Sprite PlanetSprite;
    float Scale = 1;
    TypeRace Race = TypeRace::Simple;
    TypeCoins PlanetCurrency = TypeCoins::Default;
    std::vector<TypeImprovement> AllowedUpgrades;
    std::optional<AmbientParticles> ParticlesPrefab;
    bool IsEventRewardPlanet = false;
    bool HavePlanetImageOnBackground = false;
    float BubbleRechargeDuration = 10; // Seconds to a new capsule, before upgrades.

    // How a creature's price grows with each one bought, and with each step up the chain.
    double BaseBoughtCoef = 0;
    double IdCatPriceFacor = 0;

    // The economy of a main planet under the remote balance.
    double StartCRPrice = 0;
    double StartCPS = 0;
    double CPSMultiplier = 0;
    double PlanetPrice = 0;
    double CPSUpgradeStartPrice = 0;
    double CPSUpgradePriceMultipl = 0;
    double ClickUpgradeStartPrice = 0;
    double ClickUpgradePriceMultipl = 0;

    // The planet's bundle, and its scenery for as long as that is loaded.
    bool UseRemoteAssets = false;
    std::string PlanetAssetsLink;
    std::string RequieredBundleCRC;
    std::shared_ptr<const PlanetAssetsData> PlanetAssets;

    bool Allows(TypeImprovement type) const;
    // The text key of the planet's name.
    std::string NameKey() const;

    void Fields(Archive& a);
};

// The planet table. The experiments that are active at its first use choose its variant for the whole run.
class PlanetsDB {
public:
    static PlanetsDB& Current();

    // A planet's id is its index; any other id throws.
    const PlanetData& GetPlanetByID(int id) const;
    int GetNumberOfPlanets() const { return static_cast<int>(all.size()); }
    const std::vector<PlanetData>& All() const { return all; }
    const std::vector<PlanetData>& GetPlanets() const { return all; }

    // A planet's own pictures while its bundle is loaded, else the default ones.
    static Sprite GetCoinSprite(int idPlanet, std::string_view coinAssetName);
    static const std::vector<Sprite>& GetBubbleSprite(int idPlanet);
    static Sprite GetBubbleRechargeSprite(int idPlanet);
    // For the race that lives on the current planet, or for a given one.
    static Sprite GetRegionBackground(int idPlanet, int idRegion);
    static Sprite GetRegionBackground(int idPlanet, int idRegion, TypeRace race);

    // The race's top creature, as it circles a finished planet on the space map.
    static Sprite GetTitanSprite(TypeRace race);
    static Sprite GetNullSprite();

    // The region's name in the player's language: a text, not its key.
    static std::string GetTranslationKeyOfRegionPreviewName(int idRegion, TypeRace race);

    // For the bundle loader: gives a planet its own scenery, and takes it away again.
    void AttachAssets(std::shared_ptr<const PlanetAssetsData> assets);
    void DetachAssets(int idPlanet);

    void Fields(Archive& a);

private:
    PlanetAssetsData defaultPlanetAssets;
    std::vector<PlanetData> all;
    std::vector<RaceItem> titansSprites;
    Sprite nullSprite;
};
