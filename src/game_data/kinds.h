/*
 * Gives the kinds of upgrades, achievements and boosters fixed numbers.
 */
#pragma once

// The kinds of upgrades, achievements and boosters. Their numbers are stored in saves.

enum class TypeImprovement {
    // The values are written out so that a new or removed entry does not shift the others; 4 is
    // unused.
    CreatingCapsuleTime = 0,
    AutoCollectCoins = 1,
    StartCatLevel = 2,
    MergeScale = 3,
    AutoBurstBubble = 5,
    Mutagen = 6,
    // The three capsule regions must stay consecutive, because the unlocking code recognises them
    // by the range from CapsuleRegion2 to CapsuleRegion4.
    CapsuleRegion2 = 7,
    CapsuleRegion3 = 8,
    CapsuleRegion4 = 9,
    ClickUpgrade = 10,
    XCPSRegion1 = 11,
    XCPSRegion2 = 12,
    XCPSRegion3 = 13,
    XCPSRegion4 = 14,
    XCPS = 15,
    XClickProbability = 16,
    XClickPower = 17,
    CreatureMergeUpgrade = 18,
    Null = 99,
};

enum class TypeAchievement {
    Click = 0,
    Merge = 1,
    FinishEra = 2,
    ChooseHybridsCyborgs = 3,
    ChooseRobotBiomass = 4,
    ChooseTemplarsAndChaos = 5,
    ChooseAllTypes = 6,
    SuperCreature = 7,
    UnlockCreatures = 8,
    PurchaseUpgrades = 9,
    UpgradeMaxLevel = 10,
    PurchaseCreature = 11,
    CollectFromPiggyBank = 12,
    Settings = 13,
    Credits = 14,
    SwitchBetweenEras = 15,
    DoNothing = 16,
    FullPiggyBank = 17,
    ReturnToTheGame = 18,
    UnlockAchievements = 19,
    SpaceMissions = 20,
    PlanetPurchase = 21,
};

enum class TypeBooster { Money2xTimer = 0 };
