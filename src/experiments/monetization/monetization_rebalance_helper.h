#pragma once

#include <array>
#include <string_view>

// The monetization rebalance: longer boosts for videos, and a five-day cycle of diamond offers. While no model is
// loaded every answer is false or 0, the profit is 1, and nothing changes.
class MonetizationRebalanceHelper {
public:
    // The only products that can be a daily offer, as the store's catalogues spell them.
    static constexpr std::array<std::string_view, 3> OfferProducts = {
        "com.tarnwick.crystal.box", "com.tarnwick.huge.box.of.crystals", "com.tarnwick.diamond.chest"};

    // Also true for a player of Featuring.
    static bool IsExperimentActive();

    // The capsule boost. Times are in seconds.
    static bool IsFirstCapsuleBoost();
    static void SetIsFirstCapsuleBoost(bool value);
    static int GetTimeBoosterForAd();
    static int GetTimeBoosterRewardFree();

    // Double coins.
    static constexpr float MinTime = 3000;
    static float GetMaxTime2x();
    static float GetUpTime2x();
    static int GetCountActive2x();
    static void AddCountActive2x();
    static int TypeView();
    static void SetTypeView(int value);

    // The day of the offer cycle, 0 to 4. Asking begins the next day once this one is over, so no absence skips any.
    static int OfferDay();
    // The length of an offer day, and what is left of this one.
    static double CheckNextDay();
    static double GetNextDay();
    // By how much today's offer multiplies its pack.
    static float Profit();

    // Marks the purchase that begins as an offer's, and unmarks one that has ended without success.
    static void SetOfferReward();
    static void CancelOfferReward();
    // Whether this product was bought as an offer. `isEndOffer` is for the last to ask, and clears the mark.
    static bool IsOfferReward(std::string_view key, bool isEndOffer);
    static void AddStatisticBuyOffer();
};
