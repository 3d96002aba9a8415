#pragma once

#include "engine/core/event.h"
#include "player_data/records/player_statistic_data.h"

#include <string_view>

// Keeps the books on sessions, taps and videos. Every other counter is changed on the record by its own feature.
class PlayerStatisticDataWrapper : public Owner {
public:
    explicit PlayerStatisticDataWrapper(::PlayerStatisticData& record);

    ::PlayerStatisticData& PlayerStatisticData() { return record; }

    // Sessions. The number is 0 until the first has begun.
    void NewSession();
    int GetNowSession() const { return record.Session; }
    // Whole days since the first, which is noted as soon as the clock can be trusted.
    int CurrentDay();

    // Play time grows with each save, and becomes the last session's when play starts again.
    void RefreshSessionDuration();
    void CompliteLastSession();

    // Taps on creatures. The event carries the creature's id.
    void AddGlobalTap(int catID);
    int CountGlobalTappedCats() const { return record.CountGlobalTappedCats; }
    void SetCountGlobalTappedCats(int count);
    Event<int> TapOnCatEvent;

    // Rewarded videos. A kind counts as shown until the next analytics report.
    bool IsTypeAdWarningShowed(TypeAdWarning type) const;
    void SetAdWarningAsShowed(TypeAdWarning type);

    void AddCompletedMission();
    // Days 0 to 4; any other is ignored.
    void AddCountBuyOfferDay(int offerDay);

    // Spending in this session, and ever.
    double SpendedCoins() const { return record.spendCoinsAtLastSession; }
    void SetSpendedCoins(double value) { record.spendCoinsAtLastSession = value; }
    double SpendedDiamond() const { return record.spendCrystalsAtLastSession; }
    void SetSpendedDiamond(double value) { record.spendCrystalsAtLastSession = value; }
    double SpentCoinsForAllGame() const { return record.SpentCoinsForAllGame; }
    void SetSpentCoinsForAllGame(double value) { record.SpentCoinsForAllGame = value; }
    double SpentDiamondForAllGame() const { return record.SpentDiamondForAllGame; }
    void SetSpentDiamondForAllGame(double value) { record.SpentDiamondForAllGame = value; }

    // Plain counters.
    int CountOpenedCatsShop() const { return record.CountOpenedCatsShop; }
    void SetCountOpenedCatsShop(int value) { record.CountOpenedCatsShop = value; }
    int CountOpenedUpgradeShop() const { return record.CountOpenedUpgradeShop; }
    void SetCountOpenedUpgradeShop(int value) { record.CountOpenedUpgradeShop = value; }
    int CountChangeRegions() const { return record.CountChangeRegions; }
    void SetCountChangeRegions(int value) { record.CountChangeRegions = value; }
    int CountGotX2Effect() const { return record.CountGotX2Effect; }
    void SetCountGotX2Effect(int value) { record.CountGotX2Effect = value; }
    bool HasSeenChestInCreatureStore() const { return record.HasSeenChestInCreatureStore; }
    void SetHasSeenChestInCreatureStore(bool value) { record.HasSeenChestInCreatureStore = value; }

private:
    void InitShowedRewardItemsInfo();
    AdsRewardTypeItem& RewardItem(TypeAdWarning type);

    ::PlayerStatisticData& record;
};

// The spans of days by which players can be grouped.
struct PeriodsOfAnalytics {
    static constexpr std::array<std::string_view, 7> Periods = {"1", "2", "3", "4-7", "8-14", "15-30", "31+"};

    // The number of a day's span, counted from 1.
    static int GetNeededPeriods(int day);
};
