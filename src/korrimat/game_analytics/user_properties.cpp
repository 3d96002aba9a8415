/*
 * Builds one flat report of the player's state from the wallet, the planets, the achievements, the
 * ads data and the statistics. The Add functions only copy values into the report, while the Take
 * functions also change the saved statistics, so that the next report counts from this one. A
 * report that is built and then dropped loses its period counts for good. The keys share one map,
 * so a key used twice would keep only the value written last.
 */
#include "korrimat/game_analytics/user_properties.h"

#include "engine/core/names.h"
#include "experiments/experiments_system.h"
#include "korrimat/device/local_notification.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/ads/player_video_ads_data_wrapper.h"

// The publisher's dashboards are built on these keys, so each stays as it is spelled.
namespace {

constexpr int homePlanet = 0;
// The step between the numbers of two neighbouring planets in GetCurrentCreature, where the first
// creature of planet 1 has number 25.
constexpr int creaturesPerPlanet = 25;
// The sixth main planet came after the reward planets, and its id with it.
constexpr int idSixthMainPlanet = 12;

// Pairs each report key with the upgrade whose purchases it counts. The two names can differ, as
// with CreatingCapsuleTime2 and CapsuleRegion2, so a key can't be derived from the enum. A further
// upgrade needs only a new row here, as AddHomePlanet walks the whole table.
constexpr std::pair<const char*, TypeImprovement> reportedUpgrades[] = {
    {"upgrade_CreatingCapsuleTime_lvl", TypeImprovement::CreatingCapsuleTime},
    {"upgrade_AutoCollectCoins_lvl", TypeImprovement::AutoCollectCoins},
    {"upgrade_AutoBurstBubble_lvl", TypeImprovement::AutoBurstBubble},
    {"upgrade_CreatingCapsuleTime2_lvl", TypeImprovement::CapsuleRegion2},
    {"upgrade_CreatingCapsuleTime3_lvl", TypeImprovement::CapsuleRegion3},
    {"upgrade_CreatingCapsuleTime4_lvl", TypeImprovement::CapsuleRegion4},
    {"upgrade_StartCatLevel_lvl", TypeImprovement::StartCatLevel},
    {"upgrade_MergeScale_lvl", TypeImprovement::MergeScale},
    {"upgrade_ClickUpgrade_lvl", TypeImprovement::ClickUpgrade},
    {"upgrade_XCPS_lvl", TypeImprovement::XCPS},
    {"upgrade_XClickProbability_lvl", TypeImprovement::XClickProbability},
    {"upgrade_XClickPower_lvl", TypeImprovement::XClickPower},
    {"upgrade_CreatureMergeUpgrade_lvl", TypeImprovement::CreatureMergeUpgrade},
};

// Hands out the count and leaves zero behind in one step: a counter of 7 puts 7 in this report
// and, if nothing is added, 0 in the next. The result has the counter's own type, so revenue keeps
// its fraction.
template <class T>
T Take(T& counter) {
    return std::exchange(counter, 0);
}

// Like the four functions after it, this one gets the statistics as const, which keeps running
// totals from being emptied by mistake. All five must have the same signature, because
// TakeUserProperties calls them through one list of function pointers.
void AddShopping(AnalyticsProperties& report, const PlayerStatisticData& s) {
    report["creatures_purchased_ch"] = s.ValueOfBoughtCatsForDiamonds;
    report["creatures_purchased"] = s.ValueOfBoughtCatsForCoins;
    report["button_dna_bought"] = s.NumberOfQuickBuyingCreatures;
    report["upgrades_purchased"] = s.ValueOfBoughtImprovements;
    report["upgrades_purchased_diamond"] = s.ValueOfBoughtImprovementsDiamonds;
    report["gm_creatures_store_opened"] = s.CountOpenedCatsShop;
    report["count_best_creatures_purchase"] = s.ValueOfBoughtBestCreatures;
    report["count_cheap_creatures_purchase"] = s.ValueOfBoughtCheapCreatures;
    report["upgrade_shop_opened"] = s.CountOpenedUpgradeShop;
    report["gm_creaturechest_purchesed_event"] = s.ValueOfBoughtCreaturesChestInStore;
    report["ec_chest_collected_event"] = s.CountTakenRewardStoreLootBox;
}

void AddPlay(AnalyticsProperties& report, const PlayerStatisticData& s) {
    report["gm_progressbar_click"] = s.CountClickOnPlanetLvlProgressBar;
    report["gm_clicks_completed_overall"] = s.CountGlobalTappedCats;
    report["gm_merges_hand_completed"] = s.ValueOfHandMerges;
    report["collection_button_clicked"] = s.ValueOfOpenedWikiPopup;
    report["missions_completed"] = s.NumberOfMissionsCompleted;
    report["clicks_per_missions"] = s.ClicksPerMissions;
    report["pictures_shared"] = s.ValueOfAmountSharing;
    report["spacemap_open_count"] = s.SpaceMapOpenedTimes;
    report["el_rateus_like"] = s.RateUsLike;
    report["el_rateus_go_to_market"] = s.RateUsGoToMarket;
    report["el_rateus_feedback"] = s.RateUsFeedback;
    report["gm_fortune_used_for_crystalls"] = s.WheelOfFortuneUseForDiamond;
    report["changed_language"] = s.CountChangedLanguage;
    report["count_swipe_to_change_region"] = s.CountSwipeToChangeRegion;
}

void AddEconomy(AnalyticsProperties& report, const PlayerStatisticData& s) {
    report["ec_gold_spent_overall"] = s.SpentCoinsForAllGame;
    report["ec_gold_overall"] = s.EcGoldOverall;
    report["ec_crystalls_converted_to_gold_overall"] = s.NumberOfCrystallsIsConvertedToCoins;
    report["ec_crystall_to_upgrades_overall"] = s.NumberOfCrystallsIsConvertedToUpgrades;
    report["ec_crystals_spent_overall"] = s.SpentDiamondForAllGame;
    report["ec_crystals_to_lootbox"] = s.NumberOfCrystallsIsConvertedToLootbox;
    report["ec_crystal_overall"] = s.EcCrystalOverall;
    report["ec_crystals_to_lootbox_free"] = s.CountUseFreeCreatureChest;
    report["ec_crystals_to_moneybox"] = s.CountUseMoneyBoxBoostForDiamond;
}

// The overall revenue holds purchases and ads together, as Analytics adds both to RevenueOverall.
// A purchase of 5 dollars and a rewarded ad of 0.02 give 5.02 here, and 0.02 under the rewarded
// key. Adding the ad keys to the overall one would count the ads twice.
void AddRevenue(AnalyticsProperties& report, const PlayerStatisticData& s) {
    report["paying_user"] = s.IsUserPaing;
    report["ec_inapshop_opened"] = s.EcInapshopOpened;
    report["ec_player_paid"] = s.EcPlayerPaid;
    report["ec_offer1_opened"] = s.EcOffer1Opened;
    report["ec_offer_dw_opened"] = s.EcOfferDwOpened;
    report["ad_interstitial_watched_overall"] = s.ValueOfWatchedInterstitial;
    report["ad_reward_watched_overall"] = s.ValueOfWatchedReward;
    report["ad_reward_revenue_overall"] = s.RewardedAdRevenue;
    report["ad_interstitial_revenue_overall"] = s.InterstitialAdRevenue;
    report["revenue_overal"] = s.RevenueOverall;
    report["count_get_moneybox_without_watching_ads"] = s.CountGetMoneyboxWithoutWatchingAds;
    report["count_get_moneybox_without_loaded_ads"] = s.CountGetMoneyboxWithoutLoadedAds;
}

void AddEvents(AnalyticsProperties& report, const PlayerStatisticData& s) {
    report["ev_creature_open_count"] = s.CurrentGameEventProgress;
    report["ev_announce_shown"] = s.FirstSeenEventCalendar;
    report["ev_quests_completed"] = s.EventQuestsCompleted;
    report["ev_ny_quests_completed"] = s.NewYearEventQuestsCompleted;
    report["ev_booster_bought_1"] = s.NewYearEventRewindTimeBought;
    report["ev_booster_bought_2"] = s.NewYearEventMagicSnowBought;
    report["ev_upgrade_bought_1"] = s.NewYearEventLevelUpCreaturerBought;
    report["ev_upgrade_bought_2"] = s.NewYearEventCapsuleGeneratorBought;
    report["ev_ny_currency_get"] = s.NewYearEventSpecialCurrencyGet;
    report["ev_ny_currency_spent"] = s.NewYearEventSpecialCurrencySpent;
    report["gm_opened_leaderboard_popup"] = s.CountOpenedLeaderboardPopup;
}

void AddWallet(AnalyticsProperties& report, PlayerResourcesDataWrapper& wallet) {
    report["ec_gold_per_second"] = static_cast<double>(wallet.CoinsPerSecond());
    report["ec_gold_amount"] = wallet.Coins();
    // Goes through double to a 64-bit whole number, so the crystals are reported without a
    // fraction, unlike the gold per second above.
    report["ec_crystalls_amount"] = ToInt<int64_t>(static_cast<double>(wallet.Diamonds()));
}

// The race and the upgrades are always those of the first planet.
void AddHomePlanet(AnalyticsProperties& report, PlanetProgressDataWrapper& home) {
    report["branch_selected"] = EnumName(home.ActualRace());
    for (const auto& [key, type] : reportedUpgrades)
        report[key] = home.PlanetImprovementsData().GetImprovementData(type)->TimesBought();
}

void AddPlanets(AnalyticsProperties& report, PlayerPlanetsDataWrapper& planets) {
    report["spacemap_planets_bought"] = planets.GetNumberOfPlanets();

    const int idLast = planets.GetIdLastMainPlanet();
    // Ids 0 to 4 equal the number of main planets that come before, but id 12 doesn't: it stands
    // for the sixth planet, with five before it.
    const int planetsBefore = idLast == idSixthMainPlanet ? 5 : idLast;
    // Counts regions through the main planets in a row, taking each earlier planet as complete.
    // With last planet 2 and 3 regions opened there, the epoch is 2 * MaxNumberOfRegion + 3.
    report["epoch"] = planetsBefore * Constants::MaxNumberOfRegion +
                      planets.GetPlanet(idLast)->PlanetProgressData().GetNumberOpenedRegions();

    for (const Ref<PlanetItemWrapper>& planet : planets.GetMainPlanets()) {
        const int id = planet->GetIdPlanet();
        // The two keys number the same planet differently: the level key starts from 1 and the
        // creature key from 0. Planet 0 fills gm_progressbar_lvl_1 and
        // last_opened_creature_planet_0.
        report[fmt::format("gm_progressbar_lvl_{}", id + 1)] = planet->PlanetLevelData().GetLevel();
        report[fmt::format("last_opened_creature_planet_{}", id)] =
            planet->PlanetProgressData().GetNumberOpenedCreatures();
    }
}

// The most advanced creature reached, numbered through all the main planets.
int GetCurrentCreature() {
    int best = 0;
    for (const Ref<PlanetItemWrapper>& planet : PlayerData::DataPlanets().GetMainPlanets()) {
        // Opened creatures are counted from 1 but numbered from 0, hence the minus one. Planet 1
        // with 4 creatures opened gives 25 * 1 + 3 = 28. A planet with none gives one less than
        // its first number, so planet 1 yields 24, and for planet 0 the starting value of best
        // keeps the result from becoming -1.
        const int newest = planet->PlanetProgressData().GetNumberOpenedCreatures() - 1;
        best = std::max(best, creaturesPerPlanet * planet->GetIdPlanet() + newest);
    }
    return best;
}

// Closes the period that the previous report began. Day and creature are marks, not counts, so
// they are replaced by the present values instead of zero. If the last report was made on day 3
// and this one on day 5, day_event is 3, the "day" key says 5, and the next day_event will be 5.
void TakePeriod(AnalyticsProperties& report, PlayerStatisticData& s) {
    // Where the period began.
    report["day_event"] = std::exchange(s.PreviousEventDay, PlayerData::DataStatistic().CurrentDay());
    report["creature_event"] = std::exchange(s.PreviousEventCreature, GetCurrentCreature());

    // A period runs from one report to the next, although many of these fields are called Daily.
    // With a purchase and two ads in one day, that day's counts are spread over several reports,
    // and have to be summed to get the day.
    report["ec_crystalls_converted_to_gold_event"] = Take(s.CrystalsToCoins);
    report["ec_crystall_to_upgrades_event"] = Take(s.CrystalsForUpgrades);
    report["ec_crystalls_event"] = Take(s.EcCrystalDaily);
    report["ec_crystals_spent_event"] = Take(s.CrystalsSpentDaily);
    report["ec_gold_spent_event"] = Take(s.GoldSpentDaily);
    report["ec_gold_event"] = Take(s.EcGoldDaily);
    report["ad_interstitial_watched_event"] = Take(s.InterstitialADWatchedDaily);
    report["gm_missions_completed_event"] = Take(s.MissionsCompletedDaily);
    report["gm_upgrades_purchased_event"] = Take(s.UpgradesPurchasedDaily);
    report["gm_upgrades_purchased_for_diamond_event"] = Take(s.UpgradesPurchasedDiamondsDaily);
    report["gm_collection_opened_event"] = Take(s.CollectionOpenedDaily);
    report["gm_merges_completed_event"] = Take(s.MergesCompletedDaily);
    report["ad_reward_watched_event"] = Take(s.RewardADWatchedDaily);
    report["gm_clicks_completed_event"] = Take(s.ClicksDaily);
    report["gm_bubbleboost_used_event"] = Take(s.BubbleBoostActivatedDaily);
    report["gm_exchange_used_event"] = Take(s.SpaceExchangeActivatedDaily);
    report["gm_fortune_used_event"] = Take(s.WheelOfFortuneActivatedDaily);
    report["ad_interstitial_revenue_event"] = Take(s.InterstitialAdRevenueDaily);
    report["ad_reward_revenue_event"] = Take(s.RewardedAdRevenueDaily);
    report["revenue_event"] = Take(s.RevenueDaily);
    report["ec_crystals_to_lootbox_event"] = Take(s.NumberOfCrystallsIsConvertedToLootboxDaily);
    // Both ways of buying go into one figure, and both counters are emptied: 3 from the store and
    // 2 by the quick button give 5.
    report["gm_creatures_purchased_event"] = Take(s.StorePurchasesDaily) + Take(s.QuickButtonPurchasesDaily);

    // These run on from period to period, whatever their keys suggest.
    report["count_buy_offer_day_0_event"] = s.CountBuyOfferDay0;
    report["count_buy_offer_day_1_event"] = s.CountBuyOfferDay1;
    report["count_buy_offer_day_2_event"] = s.CountBuyOfferDay2;
    report["count_buy_offer_day_3_event"] = s.CountBuyOfferDay3;
    report["count_buy_offer_day_4_event"] = s.CountBuyOfferDay4;
}

// Writes one key for each type that has an item in the list. A type without an item gets no key at
// all, while an item that was not watched since the last report sends 0. The items are changed in
// place, so the list has to be the saved one and not a copy.
void TakeWatchedVideos(AnalyticsProperties& report, std::vector<AdsRewardTypeItem>& items) {
    for (const TypeAdWarning type : EnumValues<TypeAdWarning>()) {
        if (const auto item = std::ranges::find(items, type, &AdsRewardTypeItem::AdsType); item != items.end())
            report[fmt::format("ad_reward_watched_{}_event", EnumName(type))] = Take(item->NumberOfWatching);
    }
}

} // namespace

AnalyticsProperties TakeUserProperties() {
    AnalyticsProperties report = {
        {"day", PlayerData::DataStatistic().CurrentDay()},
        {"achievements_unlocked", PlayerData::DataAchievement().GetNumberOfUnlockAchievements()},
        {"achievements_reward", PlayerData::DataAchievement().GetNumberOfRewardedAchievements()},
        {"push_notification_source", LocalNotification::GetNotificationKey()},
        {"id_quota", PlayerData::DataVideoAds().GetIdQuota()},
        {"new_interstitial_model_enabled", PlayerData::DataVideoAds().NewInterstitialModelGroup()},
    };
    AddWallet(report, PlayerData::DataResources());
    AddPlanets(report, PlayerData::DataPlanets());
    // The first planet must exist by now, since the result of GetPlanet is used without a test.
    AddHomePlanet(report, PlayerData::DataPlanets().GetPlanet(homePlanet)->PlanetProgressData());

    PlayerStatisticData& statistics = PlayerData::DataStatistic().PlayerStatisticData();
    // These read lifetime totals, which TakePeriod leaves as they are, so the same purchase can
    // show in a total and in a period count of one report.
    for (const auto addTotals : {AddShopping, AddPlay, AddEconomy, AddRevenue, AddEvents})
        addTotals(report, statistics);
    TakePeriod(report, statistics);
    // The watched videos have their counters inside the list items, out of reach of TakePeriod,
    // and need this step of their own to start again.
    TakeWatchedVideos(report, statistics.ShowedRewardItemsInfo);

    ExperimentsSystem::AddExperimentalParamentrsToAmplitude(report);
    return report;
}
