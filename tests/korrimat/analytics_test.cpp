/*
 * Sends events, impressions and purchases through the plugin and reads back the lines that each
 * channel wrote. Sent reads the lines of all runs in a test, so after several launches its counts
 * are totals. An empty channel name stands for every channel, because Sent compares only the start
 * of the name. Money is checked with rates that SetRates hands to the converter, which keeps the
 * expected sums independent of the web answer.
 */
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "korrimat/analytics/amplitude_analytics.h"
#include "korrimat/analytics/currency_converter.h"
#include "korrimat/analytics/impression_revenue_pack.h"
#include "korrimat/game_analytics/analytics.h"
#include "korrimat/korrimat_locator.h"
#include "korrimat/sdk_fixture.h"
#include "korrimat/utils/www_loader.h"
#include "platform/purchases/purchase_service.h"
#include "platform/settings.h"
#include "support/frames.h"

namespace {

using AnalyticsTest = SdkFixture;
using enum AnalyticsNetwork;

IKorrimat& Plugin() {
    return KorrimatLocator::getPlugin();
}

// Gives the parser a finished answer without a request, so the rates hold as soon as this returns.
void SetRates(const std::string& body) {
    CurrencyConverter::ParseResult({WWWLoaderResultStatus::Success, body});
}

TEST_F(AnalyticsTest, ANewPlayersFirstReportHoldsEveryKey) {
    Launch();
    Start();
    Analytics::SessionStart();

    const std::string report = Sent("Product", "creatures_purchased").at(0);
    const std::string keys = ReplaceAll(ReadFile("tests/korrimat/first_report_keys.txt").value(), "\n", " ");
    // A key is sought with its quotes and colon, so neither a longer key that begins alike nor a
    // value with the same text can pass for it.
    for (const std::string_view key : Words(keys))
        EXPECT_TRUE(Contains(report, '"' + std::string(key) + "\":")) << key;
    EXPECT_FALSE(Sent("Product", R"("Referrer_Type":"other")").empty());
    EXPECT_TRUE(Contains(Sent("Product", "Session_Start").at(0), R"("count":0)"));
}

TEST_F(AnalyticsTest, AnEventReachesOnlyItsActiveTargets) {
    Launch();
    Plugin().SendEvent({"early"}, {AppsFlyer, Kochava});
    EXPECT_TRUE(Sent("", "early").empty());

    Plugin().SetUserNew(false);
    Plugin().SendEvent({"nameless", "x"}, {});
    // With no targets named, the event goes to the product channel alone: all lines that name it
    // are the lines there. A value without a key of its own is filed as "parameter 1".
    EXPECT_EQ(Sent("", "nameless"), Sent("Product", R"("parameter 1":"x")"));
    Plugin().SendEvent("e", {{"a", int64_t{1}}, {"b", {}}}, Korrimat);
    EXPECT_EQ(Sent("Publisher", R"("a: 1; b: ; ")").size(), 1u);

    for (const std::string& name : {std::string("first_open"), std::string("rew_10"), std::string(50, 'n')})
        Plugin().SendEvent({name}, AppsFlyer);
    // Three names were sent and one event line is there: the first two are held back, and the 50
    // letters of the third are cut to 45. The "early" event has not been delivered late either.
    ASSERT_EQ(Sent("Attribution", R"("event")").size(), 1u);
    EXPECT_EQ(Sent("Attribution", '"' + std::string(45, 'n') + '"').size(), 1u);
    EXPECT_EQ(Sent("Attribution", "updated_users").size(), 1u);
}

TEST_F(AnalyticsTest, AReturnOnTheSecondDayIsReportedOnce) {
    constexpr double hour = 3600;
    // Hours since the first launch, and how many return reports there are in total by then. The
    // run at 30 hours adds the one report; those at 31 and 60 add none.
    const std::pair<int, size_t> launches[] = {{0, 0}, {23, 0}, {30, 1}, {31, 1}, {60, 1}};
    for (const auto& [hours, returns] : launches) {
        services.SetDate(TestServices::defaultDate + hours * hour);
        Launch();
        Plugin().SetUserNew(hours == 0);
        PlaySeconds(1.1);
        Plugin().SendEvent({"hello"}, Amplitude);
        EXPECT_EQ(Sent("Attribution", "retention_1").size(), returns) << hours;
        EXPECT_EQ(Sent("Social", "fb_mobile_complete_registration").size(), returns) << hours;
    }
    EXPECT_EQ(Sent("Attribution", "app_launch").size(), std::size(launches));
    EXPECT_TRUE(Sent("Attribution", "updated_users").empty()) << "A new user stays one";
    EXPECT_TRUE(Contains(Sent("Product", "playing_days").back(), R"("playing_days":2)"));
}

TEST_F(AnalyticsTest, VideosEarnRevenueEverywhereAndCountTowardsMilestones) {
    Launch();
    Plugin().SetUserNew(true);
    AmplitudeAnalytics::SetImpressionEventData({{"reward_ad_type", "MoneyBox"}});
    // The impression without revenue comes first on purpose: it writes no earnings line, and it
    // must not use up the MoneyBox data, which belongs to the first line that earns and is gone
    // for the second.
    for (const double revenue : {0.0, 0.01, 0.02})
        Plugin().CallOnImpressionDataUpdate("Rewarded Video", "", revenue, "usd", "af_rewarded", "");

    const std::vector<std::string> earned = Sent("Product", R"("type":"ads")");
    ASSERT_EQ(earned.size(), 2u);
    EXPECT_TRUE(Contains(earned[0], "MoneyBox"));
    EXPECT_FALSE(Contains(earned[1], "MoneyBox"));
    // Index 1 is the impression of 0.01, as the one of 0 is reported here too. The currency is put
    // in capitals, the revenue written with six decimals, and an empty text becomes "Null".
    EXPECT_TRUE(Contains(
        Sent("Attribution", "af_rewarded").at(1),
        R"({"af_content_id":"Null","af_content_type":"impression","af_currency":"USD","af_revenue":"0.010000"})"));
    EXPECT_EQ(Sent("Attribution", R"("rew_)").size(), 2u);
    EXPECT_EQ(Sent("Social", "ad_type").size(), 3u);
    EXPECT_EQ(Sent("Social", "fb_mobile_content_view").size(), 1u);
}

TEST_F(AnalyticsTest, APurchaseCountsInDollarsLessTheStoresShare) {
    Launch();
    SetRates(R"({"rates": {"EUR": 1, "USD": 2}})");
    Product product;
    product.price = 5;
    product.currencyCode = "EUR";
    // No receipt, one whose payload lacks its parts, and a complete one. The payload is JSON
    // written as a string inside JSON, hence the second layer of escapes. Of the three, one may
    // count as revenue.
    for (const char* receipt : {"", R"({"Payload": "{}"})", R"({"Payload": "{\"json\":\"j\",\"signature\":\"s\"}"})"}) {
        product.receipt = receipt;
        Plugin().ImpressionLevelTrackPurchase(product);
    }
    ASSERT_EQ(Sent("", R"("revenue")").size(), 1u);
    // 5 EUR at 2 dollars to the euro are 10 dollars, of which a little under 70 percent is
    // reported.
    EXPECT_EQ(Sent("Product", R"("price":6.9999)").size(), 1u);
}

TEST_F(AnalyticsTest, PricesConvertToDollarsOrToZero) {
    std::string log;
    {
        const Log::Handler handler([&](LogLevel, const std::string& line) { log += line + '\n'; });
        CurrencyConverter::Init();
        // The request has only been started, so there are no rates yet and even dollars convert to
        // 0. The frames below let the answer arrive.
        EXPECT_EQ(CurrencyConverter::ConvertToUSD("USD", 3), 0);
        PlayFrames(10);
    }
    EXPECT_DOUBLE_EQ(CurrencyConverter::ConvertToUSD("USD", 3), 3);
    EXPECT_TRUE(Contains(log, "CurrencyConverter for date 2027-03-01"));
    EXPECT_FALSE(Contains(log, Services::Settings().currencyAccessKey)) << "The access key is a secret";

    SetRates(R"({"rates": {"EUR": 1, "USD": 1.2, "GBP": 0.9, "NIL": 0, "ODD": "x"}})");
    // Answers that cannot be read are named, and leave the rates that there are.
    for (const char* mangled : {"<html>", R"({"rates": 5})", R"({"error": "Your access key is not valid"})", ""}) {
        log.clear();
        const Log::Handler handler([&](LogLevel, const std::string& line) { log += line + '\n'; });
        SetRates(mangled);
        EXPECT_TRUE(Contains(log, "The currency rates of /currency/2027-03-01/ cannot be read: ")) << mangled;
    }
    // A price goes through the base currency: 1 GBP is 1 / 0.9 EUR, times 1.2 in dollars. The code
    // may be in small letters. A rate of zero, which could not be divided by, and one that is no
    // number both give 0. These results also show that the mangled answers replaced nothing.
    const std::pair<const char*, double> cases[] = {{"EUR", 1.2}, {"gbp", 1.2 / 0.9}, {"NIL", 0}, {"ODD", 0}, {"", 0}};
    for (const auto& [code, dollars] : cases)
        EXPECT_DOUBLE_EQ(CurrencyConverter::ConvertToUSD(code, 1), dollars) << code;
}

TEST_F(AnalyticsTest, APackGathersOneKindOfImpressionUntilItIsSent) {
    Launch();
    // Each turn loads the pack anew, so what Add gathers has to outlast the object. The
    // interstitial is refused because a rewarded video came first; the two videos make 2 times
    // 0.25, or 0.5.
    for (const std::string title : {"af_rewarded", "af_interstitial", "af_rewarded"})
        EXPECT_EQ(ImpressionRevenuePack::Load().Add({"network", 0.25, "USD", title, ""}), title == "af_rewarded");
    AmplitudeAnalytics().SendRevenuePack();
    EXPECT_EQ(Sent("Product", R"({"$revenue":0.5,"revenue_count":2})").size(), 1u);
    EXPECT_EQ(ImpressionRevenuePack::Load().Quantity, 0);
}

} // namespace
