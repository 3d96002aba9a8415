/*
 * Shows videos and interstitials through the plugin and compares what its callbacks and getters
 * tell with what the simulated ad service was made to do. Both callbacks of a video append a word
 * to one string; HeardAfter plays time forward, hands the string over and empties it. An
 * expectation therefore covers just the time since the one before, and the order of the words is
 * the order of the calls. Services::SetMode decides how the service answers from then on, so its
 * place among the shows matters.
 */
#include "engine/core/run_statics.h"
#include "korrimat/keys/korrimat_id_checker.h"
#include "korrimat/korrimat_locator.h"
#include "korrimat/sdk_fixture.h"
#include "platform/ads/ad_service.h"
#include "support/touch.h"

namespace {

const std::string rewardedUnit = "local-rewarded";

IKorrimat& Plugin() {
    return KorrimatLocator::getPlugin();
}

class AdsTest : public SdkFixture {
protected:
    void ShowVideo() {
        Plugin().ShowRewardedVideoAd({&scope, [this] { heard += "reward "; }}, {&scope, [this] { heard += "close "; }});
    }

    // What the callers have heard after so long, since the last time this was asked.
    std::string HeardAfter(double seconds) {
        PlaySeconds(seconds);
        return std::exchange(heard, "");
    }

    Scope scope;
    std::string heard;
};

TEST_F(AdsTest, EveryVideoClosesOnceAndOnlyAWatchedOneRewards) {
    Launch();
    ShowVideo();
    EXPECT_TRUE(Plugin().IsRewardedVideoShowing());
    EXPECT_EQ(HeardAfter(7), "reward close ");

    ShowVideo();
    PlaySeconds(1);
    TapNode("Close");
    EXPECT_EQ(HeardAfter(7), "close ") << "Left early";

    Services::SetMode(Service::Ads, ServiceMode::Fail);
    // The video was loaded before the service began to fail, so this show is accepted and breaks
    // off in playing. Nothing is loaded afterwards, and the next show is turned down at once.
    ASSERT_TRUE(Plugin().IsRewardedVideoLoaded());
    ShowVideo();
    EXPECT_EQ(HeardAfter(1), "close ") << "Failed to play";

    ASSERT_FALSE(Plugin().IsRewardedVideoLoaded());
    ShowVideo();
    EXPECT_FALSE(Plugin().IsRewardedVideoShowing());
    EXPECT_EQ(HeardAfter(1), "close ") << "Refused";
}

TEST_F(AdsTest, ASecondShowAndRepeatedReportsChangeNothingForTheFirst) {
    Launch();
    ShowVideo();
    ShowVideo();
    EXPECT_EQ(HeardAfter(1), "close ");

    Services::Ads().Rewarded.Raise(rewardedUnit);
    Services::Ads().Rewarded.Raise(rewardedUnit);
    // One second plus six let the video end by itself, so its own report comes on top of the two
    // raised by hand, and still a single reward is heard.
    EXPECT_EQ(HeardAfter(6), "reward close ");
    Services::Ads().Closed.Raise(rewardedUnit);
    EXPECT_EQ(HeardAfter(1), "");
}

TEST_F(AdsTest, ASilentServiceBlocksVideosForTenSecondsOnly) {
    Launch();
    Services::SetMode(Service::Ads, ServiceMode::Silent);
    ShowVideo();
    PlaySeconds(9.9);
    EXPECT_TRUE(Plugin().IsRewardedVideoShowing());
    PlaySeconds(0.2);
    EXPECT_FALSE(Plugin().IsRewardedVideoShowing());
    ShowVideo();
    EXPECT_EQ(HeardAfter(40), "close close ");
}

TEST_F(AdsTest, AFailedStartOrLoadIsTriedAgainAfterHalfAMinute) {
    const auto expectReturnOfAds = [] {
        Services::SetMode(Service::Ads, ServiceMode::Ok);
        PlaySeconds(29);
        EXPECT_FALSE(Plugin().IsRewardedVideoLoaded());
        PlaySeconds(2);
        EXPECT_TRUE(Plugin().IsRewardedVideoLoaded());
    };
    Services::SetMode(Service::Ads, ServiceMode::Fail);
    Launch();
    expectReturnOfAds();

    Services::SetMode(Service::Ads, ServiceMode::Fail);
    Services::Ads().Expired.Raise(rewardedUnit);
    // Lets the reload after the expiry fail first. With the service mended sooner it could succeed
    // at once, and there would be no wait to measure.
    PlayFrames(3);
    expectReturnOfAds();
}

TEST_F(AdsTest, InterstitialsKeepTheirDistanceAndCanBeSwitchedOff) {
    const auto shows = [] {
        Plugin().ShowInterstitial();
        PlaySeconds(0.5);
        const bool isShown = FindActiveNode("AdCard") != nullptr;
        PlaySeconds(3.5);
        return isShown;
    };
    Launch();
    EXPECT_TRUE(shows());
    // An ad is ready, so the next refusal is due to the distance. One call of shows takes 4
    // seconds: a show 4 seconds after the last is refused, one after 8 is allowed.
    EXPECT_TRUE(Plugin().IsInterstitialLoaded());
    EXPECT_FALSE(shows());
    EXPECT_TRUE(shows());

    Plugin().DisableAds();
    PlaySeconds(5);
    EXPECT_FALSE(shows());
    EXPECT_TRUE(Plugin().IsRewardedVideoLoaded());
}

TEST_F(AdsTest, AnUnbelievableRevenueCountsAsNextToNothing) {
    Launch();
    std::vector<double> reported;
    Plugin().OnImpressionTrackedEvent.Add(
        &scope, [&](auto&, auto&, double revenue, auto&, auto&, auto&) { reported.push_back(revenue); });
    for (const double revenue : {0.2, 0.5})
        Services::Ads().ImpressionTracked.Raise(rewardedUnit, {"Rewarded Video", "network", revenue, "USD", "{}"});
    EXPECT_EQ(reported, (std::vector{0.2, 0.0002}));
}

// And the next run, whose settings have them, has its ads again.
TEST_F(AdsTest, AGameWithoutTokensStartsWithoutAds) {
    Launch("en_US", R"({"tokens": {}})");
    EXPECT_TRUE(HasLeftFirstScreen());
    ShowVideo();
    EXPECT_EQ(HeardAfter(1), "close ");
    EXPECT_EQ(KorrimatIDChecker::GetTokenByType(TokenType::Amplitude), "");

    RunStatics::Forget();
    // Restarts without the empty token settings: the token that was blank above must be looked up
    // again, not remembered as blank.
    services.Restart();
    EXPECT_EQ(KorrimatIDChecker::GetTokenByType(TokenType::Amplitude), "local-product-analytics");
}

} // namespace
