#pragma once

#include "game_data/kinds.h"
#include "game_data/race.h"
#include "player_data/constants.h"
#include "player_data/records/field_items.h"

#include <array>
#include <memory>
#include <vector>

class Archive;

// One upgrade of one planet.
struct ImprovementData {
    ImprovementData() = default;
    explicit ImprovementData(TypeImprovement type) : id(static_cast<int>(type)) {}

    int id = 0; // a TypeImprovement
    int mergesBeforeActivating = 0;
    bool IsAccessible = false;
    bool WasTheFirstPurchase = false;
    bool IsBoughtForUsing = false;
    bool IsActive = true;
    bool IsShowed = false;
    int level = 0;
    int timesBought = 0;

    void Fields(Archive& a);
};

// How often one creature was bought on one planet.
struct CreatureShopInfoData {
    int NumberOfPurchasesForCoins = 0;
    int NumberOfPurchasesForDiamonds = 0;
    bool IsShowedInStore = false;

    void Fields(Archive& a);
};

struct OpenedCreatureInfo {
    bool IsShowedInWiki = false;
    bool IsBoughtInStore = false;

    void Fields(Archive& a);
};

// One opened region, with an entry for each creature opened in it.
struct RegionInfo {
    bool IsShowedForPlayer = false;
    std::vector<OpenedCreatureInfo> OpenedCreatures = {};
    std::vector<OpenedCreatureInfo> OpenedCats = {}; // the same list from before planets

    void Fields(Archive& a);
};

// The planet's level bar, which merges fill.
struct PlanetLevelData {
    int Level = 1;
    int LastLevel = 1; // the level up to which rewards have been paid
    int Target = 30;
    int NumberOfMerges = 0;
    bool IsRewardGotten = true;

    void Fields(Archive& a);
};

struct PlanetProgressData {
    std::vector<std::shared_ptr<ImprovementData>> Improvements;
    std::vector<CreatureShopInfoData> CreatureShopInfoDatas; // indexed by creature id
    std::vector<RegionInfo> OpenedRegions;
    TypeRace ActualRace = TypeRace::Simple;
    bool IsChoosedWayOfEvolution = false;
    bool HasChoosenSecondWayOfEvolution = false;
    double LastIssuedBubbleFirstWorldTime = 0;
    bool FirstSeenPlanet = false;
    std::shared_ptr<::PlanetLevelData> PlanetLevelData; // empty until the planet's wrapper makes it from MergeCount
    int MergeCount = 0;

    void Fields(Archive& a);
};

// What lies on one planet's field.
struct PlanetResourceData {
    std::vector<CapsuleItem> Capsules;
    std::vector<std::shared_ptr<CreatureItem>> Cretures;
    std::vector<std::shared_ptr<StoreBoxItem>> StoreBoxes;
    std::vector<std::shared_ptr<CreaturePackBoxElement>> CreaturePackBoxes;
    bool HasBoughtChest = false;

    void Fields(Archive& a);
};

// The bubbles of one region, and the capsules they have dropped.
struct PlanetCapsuleRegionData {
    std::vector<CapsuleItem> Capsules;
    double LastActivationTime = 0; // when the last bubble was used
    double ChargeTime = 14400;     // seconds
    int BubblesCount = 0;
    int MaxBubbleCount = 0;
    bool IsFirstBubble = true;

    void Fields(Archive& a);
};

struct PlanetCapsuleData {
    std::array<PlanetCapsuleRegionData, Constants::MaxNumberOfRegion> RegionData;

    void Fields(Archive& a);
};

// One planet that the player owns.
struct PlanetItem {
    int IdPlanet = 0;
    int IdActualRegion = 0; // not saved
    ::PlanetProgressData PlanetProgressData;
    ::PlanetResourceData PlanetResourceData;
    ::PlanetCapsuleData PlanetCapsuleData;

    void Fields(Archive& a);
};
