#pragma once

#include "player_data/money.h"
#include "player_data/records/field_items.h"
#include "player_data/records/legacy_records.h"
#include "space/missions/mission_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Archive;

// Upgrades do not travel with the cloud copy, so what they cost is kept for a refund after a restore.
struct SpendedResourcesForUpgrades {
    uint64_t SpendDiamondsForUpgrades = 0;
    double SpendMoneyForUpgrades = 0; // in all currencies together
    // By TypeCoins. What the total holds beyond their sum was spent before the currencies were counted apart.
    std::vector<double> SpendCoinsForUpgrades;
    bool IsCalculated = false; // the upgrades bought before the totals were kept have been added
    bool IsGivenBack = false;  // false from a restore until its refund

    void Fields(Archive& a);
};

// What one currency earned while the player was away.
struct MoneyBoxData {
    MoneyBoxData() = default;
    explicit MoneyBoxData(::TypeCoins currency) : TypeCoins(currency) {}

    ::TypeCoins TypeCoins = ::TypeCoins::Default;
    double TimeOfWorkingMoneyBox = 0;
    double CoinsInMoneyBox = 0;
    bool X2IsUsed = false;

    void Fields(Archive& a);
};

// The wallet as of the last save. While the game runs, the balances are the wrapper's.
struct PlayerResourcesData {
    bool NoAds = false;
    uint64_t Diamonds = 0;
    double Money = 0; // the coins of a new or a very old save, which the wallet moves to the first currency
    std::vector<double> SpecialMoney; // indexed by TypeCoins
    uint64_t DiamondsInSafe = 0;
    ::SpendedResourcesForUpgrades SpendedResourcesForUpgrades;
    MoneyBoxData MoneyBox; // the only one there was before currencies
    std::vector<std::shared_ptr<MoneyBoxData>> MoneyBoxes;
    MissionData CurrentMissionData;
    std::vector<std::string> Friends;
    std::vector<std::string> Receipts;

    // From before planets.
    std::vector<HatsOfCatItem> BoughtHatsForEachCatInUniverse;
    std::vector<CapsuleItem> Capsules;
    std::vector<CatItem> Cats;
    std::vector<std::shared_ptr<StoreBoxItem>> StoreBoxes;

    int CatUniqIdCounter = 1;

    void Fields(Archive& a);
};
