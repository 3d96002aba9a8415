/*
 * Describes the player's balances, offline earnings, upgrade spending and older field contents to
 * the archive. PlayerResourcesData passes its nested records on by key, and those with a Fields
 * here list their own entries. Lists indexed by TypeCoins are stored by position, so the order of
 * that enum is part of the save format.
 */
#include "player_data/records/player_resources_data.h"

#include "engine/core/archive.h"

void SpendedResourcesForUpgrades::Fields(Archive& a) {
    a("SpendDiamondsForUpgrades", SpendDiamondsForUpgrades);
    a("SpendMoneyForUpgrades", SpendMoneyForUpgrades);
    a("SpendCoinsForUpgrades", SpendCoinsForUpgrades);
    // Both flags must be stored with the totals. If IsCalculated were lost, the next migration
    // would add the cost of every owned level to totals that already contain it.
    a("IsCalculated", IsCalculated);
    a("IsGivenBack", IsGivenBack);
}

void MoneyBoxData::Fields(Archive& a) {
    a("TypeCoins", TypeCoins);
    a("TimeOfWorkingMoneyBox", TimeOfWorkingMoneyBox);
    a("CoinsInMoneyBox", CoinsInMoneyBox);
    a("X2IsUsed", X2IsUsed);
}

void PlayerResourcesData::Fields(Archive& a) {
    a("NoAds", NoAds);
    a("Diamonds", Diamonds);
    a("Money", Money);
    a("SpecialMoney", SpecialMoney);
    a("DiamondsInSafe", DiamondsInSafe);
    a("SpendedResourcesForUpgrades", SpendedResourcesForUpgrades);
    a("MoneyBox", MoneyBox);
    a("MoneyBoxes", MoneyBoxes);
    a("CurrentMissionData", CurrentMissionData);
    a("Friends", Friends);
    a("Receipts", Receipts);
    a("BoughtHatsForEachCatInUniverse", BoughtHatsForEachCatInUniverse);
    a("Capsules", Capsules);
    a("Cats", Cats);
    a("StoreBoxes", StoreBoxes);
    a("CatUniqIdCounter", CatUniqIdCounter);
}
