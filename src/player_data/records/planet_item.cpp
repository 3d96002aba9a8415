/*
 * Lays out a planet's save as a tree. PlanetItem is the root and holds progress, resources and
 * capsules, which in turn hold lists of smaller records, each listing its own members. The quoted
 * names are part of the stored format, odd spellings included, so a member can be renamed in code
 * only if its string stays.
 */
#include "player_data/records/planet_item.h"

#include "engine/core/archive.h"

void ImprovementData::Fields(Archive& a) {
    a("id", id);
    a("mergesBeforeActivating", mergesBeforeActivating);
    a("IsAccessible", IsAccessible);
    a("WasTheFirstPurchase", WasTheFirstPurchase);
    a("IsBoughtForUsing", IsBoughtForUsing);
    a("IsActive", IsActive);
    a("IsShowed", IsShowed);
    a("level", level);
    a("timesBought", timesBought);
}

void CreatureShopInfoData::Fields(Archive& a) {
    a("NumberOfPurchasesForCoins", NumberOfPurchasesForCoins);
    a("NumberOfPurchasesForDiamonds", NumberOfPurchasesForDiamonds);
    a("IsShowedInStore", IsShowedInStore);
}

void OpenedCreatureInfo::Fields(Archive& a) {
    a("IsShowedInWiki", IsShowedInWiki);
    a("IsBoughtInStore", IsBoughtInStore);
}

// OpenedCats is stored beside OpenedCreatures under its own name, so neither list replaces the
// other.
void RegionInfo::Fields(Archive& a) {
    a("IsShowedForPlayer", IsShowedForPlayer);
    a("OpenedCreatures", OpenedCreatures);
    a("OpenedCats", OpenedCats);
}

void PlanetLevelData::Fields(Archive& a) {
    a("Level", Level);
    a("LastLevel", LastLevel);
    a("Target", Target);
    a("NumberOfMerges", NumberOfMerges);
    a("IsRewardGotten", IsRewardGotten);
}

void PlanetProgressData::Fields(Archive& a) {
    a("Improvements", Improvements);
    a("CreatureShopInfoDatas", CreatureShopInfoDatas);
    a("OpenedRegions", OpenedRegions);
    a("ActualRace", ActualRace);
    a("IsChoosedWayOfEvolution", IsChoosedWayOfEvolution);
    a("HasChoosenSecondWayOfEvolution", HasChoosenSecondWayOfEvolution);
    a("LastIssuedBubbleFirstWorldTime", LastIssuedBubbleFirstWorldTime);
    a("FirstSeenPlanet", FirstSeenPlanet);
    a("PlanetLevelData", PlanetLevelData);
    a("MergeCount", MergeCount);
}

// "Cretures" is the stored spelling; correcting the string would lose the creatures of existing
// saves.
void PlanetResourceData::Fields(Archive& a) {
    a("Capsules", Capsules);
    a("Cretures", Cretures);
    a("StoreBoxes", StoreBoxes);
    a("CreaturePackBoxes", CreaturePackBoxes);
    a("HasBoughtChest", HasBoughtChest);
}

// These Capsules belong to one region's record and are apart from the list of the same name in
// PlanetResourceData.
void PlanetCapsuleRegionData::Fields(Archive& a) {
    a("Capsules", Capsules);
    a("LastActivationTime", LastActivationTime);
    a("ChargeTime", ChargeTime);
    a("BubblesCount", BubblesCount);
    a("MaxBubbleCount", MaxBubbleCount);
    a("IsFirstBubble", IsFirstBubble);
}

void PlanetCapsuleData::Fields(Archive& a) {
    a("RegionData", RegionData);
}

// IdPlanet is what the start of the game searches by. A save without an item of id 0 is refused,
// and when no item matches the active planet, play resumes on 0.
void PlanetItem::Fields(Archive& a) {
    a("IdPlanet", IdPlanet);
    a("PlanetProgressData", PlanetProgressData);
    a("PlanetResourceData", PlanetResourceData);
    a("PlanetCapsuleData", PlanetCapsuleData);
}
