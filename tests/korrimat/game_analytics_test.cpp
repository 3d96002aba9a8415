/*
 * Changes the player's data, takes the report that analytics would send, and checks its numbers.
 * TakeUserProperties does more than read: it starts a new period, so the order of changes and
 * reports matters, and a second call gives other values. In general, totals live on while the
 * amounts of a period return to zero.
 */
#include "korrimat/game_analytics/analytics.h"
#include "korrimat/game_analytics/referrer_receiver.h"
#include "korrimat/game_analytics/user_properties.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "support/player_fixture.h"

namespace {

using GameAnalyticsTest = PlayerFixture;

// Throws, and so fails the test, when the key is missing or holds another type; a whole number
// stored as a double does not pass.
int64_t Count(const AnalyticsProperties& report, const std::string& key) {
    return std::get<int64_t>(report.at(key));
}

double Amount(const AnalyticsProperties& report, const std::string& key) {
    return std::get<double>(report.at(key));
}

TEST(ReferrerTest, TellsTheKindOfTraffic) {
    const std::pair<std::string, std::string> cases[] = {
        {"utm_source=x&utm_medium=organic", "organic"},
        {"korr_banner=1&utm_campaign=y", "korrimat"},
        {"campaignId=5", "\u0441ampaign"},
        {"utm_medium=cpc&utm_medium=organic", "other"},
        {"korr_banner", "other"},
        {"EMPTY_REFERRER", "other"},
        {"", "other"},
    };
    for (const auto& [referrer, kind] : cases)
        EXPECT_EQ(ReferrerReceiver(referrer).GetTypeReferrer(), kind) << referrer;
}

TEST_F(GameAnalyticsTest, AReportEndsItsPeriodButKeepsTheTotals) {
    Start();
    PlayerData::DataStatistic().AddGlobalTap(0);
    PlayerData::DataStatistic().AddCountBuyOfferDay(2);
    PlayerData::DataStatistic().SetAdWarningAsShowed(TypeAdWarning::MoneyBox);

    for (const int inPeriod : {1, 0}) {
        const AnalyticsProperties report = TakeUserProperties();
        EXPECT_EQ(Count(report, "gm_clicks_completed_event"), inPeriod);
        EXPECT_EQ(Count(report, "ad_reward_watched_MoneyBox_event"), inPeriod);
        EXPECT_EQ(Count(report, "gm_clicks_completed_overall"), 1);
        // Stays at 1 in the second report as well, although its key ends like those of a period.
        EXPECT_EQ(Count(report, "count_buy_offer_day_2_event"), 1);
    }
}

TEST_F(GameAnalyticsTest, NumbersProgressThroughTheMainPlanets) {
    Start();
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    planets.CreatePlanet(1);
    planets.CreatePlanet(7);
    planets.GetPlanet(1)->PlanetProgressData().CreatureIsAppeared(2);
    const AnalyticsProperties first = TakeUserProperties();
    EXPECT_EQ(Count(first, "epoch"), 6);
    EXPECT_EQ(Count(first, "creature_event"), 0);
    EXPECT_EQ(Count(first, "gm_progressbar_lvl_2"), 1);
    // Creatures are numbered from 0 in the planet's data and from 1 in the report, so creature 2
    // is reported as 3.
    EXPECT_EQ(Count(first, "last_opened_creature_planet_1"), 3);
    EXPECT_FALSE(first.contains("last_opened_creature_planet_7"));

    planets.CreatePlanet(12);
    const AnalyticsProperties second = TakeUserProperties();
    EXPECT_EQ(Count(second, "epoch"), 26);
    EXPECT_EQ(Count(second, "creature_event"), 27);
}

TEST_F(GameAnalyticsTest, AnAdsRevenueGoesIntoTheNextReport) {
    Start();
    Analytics::TrackAdsRevenue("Fullscreen", "", 0.5, "USD", "", "");
    Analytics::TrackAdsRevenue("Video REWARDED", "", 0.25, "USD", "", "");

    const AnalyticsProperties report = TakeUserProperties();
    EXPECT_EQ(Amount(report, "revenue_overal"), 0.75);
    EXPECT_EQ(Amount(report, "ad_interstitial_revenue_overall"), 0.5);
    // The interstitial's 0.5 is in the totals, but its amount for the event is 0 once the rewarded
    // ad has followed. These fractions are exact in binary, so the sums can be compared without a
    // tolerance.
    EXPECT_EQ(Amount(report, "ad_interstitial_revenue_event"), 0);
    EXPECT_EQ(Amount(report, "ad_reward_revenue_event"), 0.25);
}

} // namespace
