/*
 * Names the members of the old records for the archive, so that values from earlier layouts
 * survive being read and written again. PlayerEventsData nests the whole merge event under one
 * name, while the others are flat or hold plain lists.
 */
#include "player_data/records/legacy_records.h"

#include "engine/core/archive.h"

// Shares its names with CreatureItem, which has IsLightChest besides.
void CatItem::Fields(Archive& a) {
    a("UniqueId", UniqueId);
    a("Id", Id);
    a("IdRegion", IdRegion);
    a("Position", Position);
    a("IsShowedLight", IsShowedLight);
}

// A default-built record already has hat 0 in BoughtHats.
void HatsOfCatItem::Fields(Archive& a) {
    a("IdUniverse", IdUniverse);
    a("IdCat", IdCat);
    a("BoughtHats", BoughtHats);
}

void CountBoughtCats::Fields(Archive& a) {
    a("ForCoins", ForCoins);
    a("ForDiamonds", ForDiamonds);
    a("IsShowedInStore", IsShowedInStore);
}

void RaceCatInfo::Fields(Archive& a) {
    a("IdCat", IdCat);
    a("Race", Race);
}

void EventMergeGameData::Fields(Archive& a) {
    a("Finished", Finished);
    a("ElementsBought", ElementsBought);
    a("Elements", Elements);
    a("OpenedElements", OpenedElements);
    a("RechargeTimestamp", RechargeTimestamp);
    a("FullButtonCapacity", FullButtonCapacity);
    a("RechargeTime", RechargeTime);
    a("TapDecreaseTime", TapDecreaseTime);
    a("VideoAdRewardTaps", VideoAdRewardTaps);
    a("AllowedTaps", AllowedTaps);
    a("CurrentTaps", CurrentTaps);
    a("TapsLastRecharge", TapsLastRecharge);
    a("DateEndEvent", DateEndEvent);
    a("IsConvertedToNewData", IsConvertedToNewData);
}

void PlayerEventsData::Fields(Archive& a) {
    a("NewYearEventData", NewYearEventData);
}

void LegacyExperimentData::Fields(Archive& a) {
    a("IsUsingNewUpgradeSystem", IsUsingNewUpgradeSystem);
}

// These names begin with a small letter, unlike the rest here, and must keep it to match stored
// documents.
void PlayerGraphicSettings::Fields(Archive& a) {
    a("originalScreenWidth", originalScreenWidth);
    a("originalScreenHeight", originalScreenHeight);
}
