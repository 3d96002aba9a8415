/*
 * Holds the player's usage counters, spending and revenue sums and seen-once flags as plain data,
 * with no logic to keep them consistent. Whoever changes a value must also see to its partner
 * where a running total and a daily count stand side by side. Most fields start at zero or false,
 * and the few that do not are significant. The member names serve as stored keys, so they are not
 * free to change.
 */
#pragma once

#include "store/ads/type_ad_warning.h"

#include <vector>

// A declaration is enough, since Archive is only taken by reference here.
class Archive;

// How often one kind of rewarded video was watched.
struct AdsRewardTypeItem {
    // Each entry carries its own kind, so its position in ShowedRewardItemsInfo need not mean
    // anything. The list itself does not stop a second entry of the same kind.
    TypeAdWarning AdsType = TypeAdWarning::Mission;
    int NumberOfWatching = 0;    // since the last analytics report
    int LastSessionsWatched = 0; // ever

    void Fields(Archive& a);
};

// Counters and flags for analytics and for a few feature gates. Those named "Daily" count since the last report.
struct PlayerStatisticData {
    bool IsIntoComicsShown = false;
    bool IsFirstPlay = false;
    int Session = 0;
    // Sums kept as doubles are exact for whole numbers up to 2^53; beyond that, adding 1 may leave
    // the value unchanged.
    double spendCrystalsAtLastSession = 0;
    double spendCoinsAtLastSession = 0;
    double SpentDiamondForAllGame = 0;
    double SpentCoinsForAllGame = 0;

    int CountOpenedCatsShop = 0;
    int CountOpenedUpgradeShop = 0;
    int CountOpenedWiki = 0;
    int CountChangeRegions = 0;
    int CountGotX2Effect = 0;
    int CountGlobalTappedCats = 0;
    // Starts at 100, while CountGlobalTappedCats starts at 0, so a reset to zero would not restore
    // the initial state.
    int NextCountTappedCatsForSendToAmplitude = 100;
    bool fixOfferTimer = false;
    bool FixOfferTimerInStore = false;
    bool FirstSeenOfferInStore = false;
    bool IsInformatedAboutHybrids = false;
    bool IsWikiOpened = false;

    int ValueOfBoughtCatsForCoins = 0;
    int ValueOfBoughtCatsForDiamonds = 0;
    int ValueOfBoughtImprovements = 0;
    int ValueOfBoughtImprovementsDiamonds = 0;
    int ValueOfBoughtCreaturesChestInStore = 0;
    int ValueOfBoughtBestCreatures = 0;
    int ValueOfBoughtCheapCreatures = 0;
    int ValueOfHandMerges = 0;
    int ValueOfAutoBurstBubbles = 0;
    int ValueOfOpenedWikiPopup = 0;
    bool IsUserPaing = false;
    int NumberOfMissionsCompleted = 0;
    int SpaceMapOpenedTimes = 0;

    int ValueOfWatchedInterstitial = 0;
    int ValueOfWatchedInterstitialKorrimat = 0;
    int ValueOfWatchedReward = 0;
    int ValueOfAmountSharing = 0;
    double NumberOfCrystallsIsConvertedToCoins = 0;
    double NumberOfCrystallsIsConvertedToLootbox = 0;
    // The lootbox conversion has a running total and a daily count; the conversions to coins and
    // to upgrades around it have no partner with the "Daily" ending.
    double NumberOfCrystallsIsConvertedToLootboxDaily = 0;
    double NumberOfCrystallsIsConvertedToUpgrades = 0;
    double CountUseFreeCreatureChest = 0;
    double CountUseMoneyBoxBoostForDiamond = 0;
    bool IsAchievementWasCleared = false;

    double LastSessionDuration = 0;
    double NowSessionDuration = 0;
    double SaveTimeCheckPoint = 0;
    std::vector<AdsRewardTypeItem> ShowedRewardItemsInfo;
    bool HasUnlockedMergeScale = false;
    bool HasSeenChestInCreatureStore = false;
    int NumberOfQuickBuyingCreatures = 0;
    int ClicksPerMissions = 0;
    int StartTapCreatureContextTutor = 0;
    int StartBubbleTapContextTutor = 0;
    bool ShownIntroComics = false;
    bool ShownSecondComics = false;
    double LastSessionsAdsCount = 0;

    double EcGoldOverall = 0;
    // Starts at 5 although EcCrystalDaily starts at 0, so the overall figure is not simply the sum
    // of the daily ones.
    double EcCrystalOverall = 5;
    double EcPlayerPaid = 0;
    int EcInapshopOpened = 0;
    int EcOffer1Opened = 0;
    int EcOfferDwOpened = 0;
    double FirstDayTimestamp = 0;
    int PreviousEventDay = 0;
    int PreviousEventCreature = 0;

    double EcGoldDaily = 0;
    double EcCrystalDaily = 0;
    double GoldSpentDaily = 0;
    double CrystalsSpentDaily = 0;
    // This and CrystalsToCoins stand among the daily counters without the "Daily" ending, so check
    // how they are used before resetting the group by name.
    double CrystalsForUpgrades = 0;
    double CrystalsToCoins = 0;
    int InterstitialADWatchedDaily = 0;
    int RewardADWatchedDaily = 0;
    int ClicksDaily = 0;
    int StorePurchasesDaily = 0;
    int QuickButtonPurchasesDaily = 0;
    int UpgradesPurchasedDaily = 0;
    int UpgradesPurchasedDiamondsDaily = 0;
    int MergesCompletedDaily = 0;
    int MissionsCompletedDaily = 0;
    int CollectionOpenedDaily = 0;

    bool FirstSeenStrangeChestInStore = false;
    bool FirstSeenMegaTapInStore = false;
    // The parentheses give the size: four flags, all false, with valid indexes 0 to 3. Braces
    // would be read as a list of elements. A member initializer cannot use parentheses directly,
    // hence the type is spelled out again.
    std::vector<bool> FirstSeenCreaturePackInStore = std::vector<bool>(4);

    // Fractions such as 0.1 have no exact binary form, so compare sums of revenue with a
    // tolerance, not for equality.
    double RevenueDaily = 0;
    double RevenueOverall = 0;
    double RewardedAdRevenue = 0;
    double RewardedAdRevenueDaily = 0;
    double InterstitialAdRevenue = 0;
    double InterstitialAdRevenueDaily = 0;
    int BubbleBoostActivatedDaily = 0;
    int SpaceExchangeActivatedDaily = 0;
    int WheelOfFortuneActivatedDaily = 0;

    int CurrentGameEventProgress = 0;
    int RateUsLike = 0;
    int RateUsGoToMarket = 0;
    int RateUsFeedback = 0;
    bool FirstSeenEventCalendar = false;
    int CountTakenRewardStoreLootBox = 0;
    int EventQuestsCompleted = 0;
    int PlayerAge = 0;

    int NewYearEventQuestsCompleted = 0;
    int NewYearEventMagicSnowBought = 0;
    int NewYearEventRewindTimeBought = 0;
    int NewYearEventCapsuleGeneratorBought = 0;
    int NewYearEventLevelUpCreaturerBought = 0;
    double NewYearEventSpecialCurrencyGet = 0;
    double NewYearEventSpecialCurrencySpent = 0;

    int WheelOfFortuneUseForDiamond = 0;
    int CountOpenedLeaderboardPopup = 0;
    int CountChangedLanguage = 0;
    int CountClickOnPlanetLvlProgressBar = 0;
    int CountSwipeToChangeRegion = 0;
    // One field for each day, 0 to 4, and so one stored key for each; folding them into an array
    // would change the document's layout.
    int CountBuyOfferDay0 = 0;
    int CountBuyOfferDay1 = 0;
    int CountBuyOfferDay2 = 0;
    int CountBuyOfferDay3 = 0;
    int CountBuyOfferDay4 = 0;
    double CountGetMoneyboxWithoutWatchingAds = 0;
    double CountGetMoneyboxWithoutLoadedAds = 0;
    std::vector<TypeAdWarning> ShowedAdWarningPopups;

    void Fields(Archive& a);
};
