/*
 * Follows the privacy questions from the first screen to what the back ends hear. The country
 * comes from the device's locale, or from a web service when the locale has none, and decides
 * whether the dialogs appear. Answers are kept in the preferences, so a second Launch in a test
 * shows what was remembered. OutsideListeners then provokes the back ends and counts those that
 * wrote something.
 */
#include "engine/ui/text.h"
#include "korrimat/consent/eu_check.h"
#include "korrimat/consent/user_privacy.h"
#include "korrimat/korrimat_locator.h"
#include "korrimat/sdk_fixture.h"
#include "platform/storage/preference_store.h"
#include "platform/web/web_client.h"
#include "support/touch.h"

namespace {

const std::string answersKey = "KorrimatConsentDialogData";

class ConsentTest : public SdkFixture {
protected:
    static std::string Stored() { return Services::Preferences().GetString(answersKey); }

    // A button has to be on the screen before it can be tapped, so a second is played first; the
    // frames afterwards let the answer take effect.
    static void Answer(const char* button) {
        PlaySeconds(1);
        TapNode(button);
        PlayFrames(4);
    }

    // How many of the back ends that need consent have heard anything, after all of them were told something.
    static int OutsideListeners() {
        using enum AnalyticsNetwork;
        IKorrimat& plugin = KorrimatLocator::getPlugin();
        plugin.SetUserNew(true);
        plugin.SetUserProperty("paying_user", true);
        plugin.SendEvent({"hello"}, {Amplitude, AppsFlyer, Facebook, Korrimat});
        plugin.CallOnImpressionDataUpdate("Fullscreen", "network", 0.01, "USD", "af_interstitial", "");
        PlaySeconds(2);
        // Each channel adds 0 or 1, so the result runs from 0 to 3. The publisher's channel is
        // left out although it is a target above. Lines of earlier runs count too, so a 0 speaks
        // for all runs of the test.
        return !Sent("Product").empty() + !Sent("Attribution").empty() + !Sent("Social").empty();
    }
};

TEST(EuCheckTest, KnowsTheCountriesInBothSpellings) {
    for (const char* country : {" de ", "EL", "GR", "UK", "gb"})
        EXPECT_EQ(EuCheck::ByDevice(country), (EuCheck{true, country}));
    EXPECT_EQ(EuCheck::ByDevice("US"), (EuCheck{false, "US"}));
    EXPECT_FALSE(EuCheck::ByDevice(" d "));
}

TEST(EuCheckTest, TakesOnlyAFlagForAnAnswer) {
    EXPECT_EQ(EuCheck::ByService({.body = " 0, us\n"}), (EuCheck{false, "US"}));
    EXPECT_EQ(EuCheck::ByService({.body = "1"}), (EuCheck{true, ""}));
    for (const char* body : {"", "2,US", "<html>Not found</html>"})
        EXPECT_FALSE(EuCheck::ByService({.body = body})) << body;
    // The body alone would be a valid answer; the failed request makes it worthless.
    EXPECT_FALSE(EuCheck::ByService({WebError::Http, 500, "0"}));
}

TEST_F(ConsentTest, OutsideTheLawNobodyIsAsked) {
    Launch("en_US");
    EXPECT_TRUE(HasLeftFirstScreen());
    EXPECT_EQ(Stored(), R"({"AskState":2,"ShowPersonalized":true,"UnderLaw":false,"UserAge":0,"Country":"US"})");
    EXPECT_EQ(OutsideListeners(), 3);
    EXPECT_EQ(Sent("Publisher", "enable_pers").size(), 1u);
    EXPECT_TRUE(Sent("Publisher", "show_pers").empty());
}

TEST_F(ConsentTest, ARefusalIsKeptAndSilencesTheOutsideBackEnds) {
    Launch("de_DE");
    Answer("Accept");
    // The first button only leads to the second question, and until that is answered no channel at
    // all may have a line.
    EXPECT_FALSE(HasLeftFirstScreen());
    EXPECT_TRUE(Sent("").empty());

    Answer("Deny");
    EXPECT_TRUE(HasLeftFirstScreen()) << "There is no social network to wait for";
    EXPECT_EQ(Stored(), R"({"AskState":2,"ShowPersonalized":false,"UnderLaw":true,"UserAge":0,"Country":"DE"})");
    EXPECT_EQ(OutsideListeners(), 0);
    EXPECT_TRUE(KorrimatLocator::getPlugin().IsRewardedVideoLoaded());

    Launch("de_DE");
    EXPECT_TRUE(HasLeftFirstScreen());
    EXPECT_EQ(OutsideListeners(), 0);
    // One "hello" from each run: the publisher still hears events after a refusal. The single
    // lines below mean that the second run neither asked again nor reported the refusal again.
    EXPECT_EQ(Sent("Publisher", "hello").size(), 2u);
    EXPECT_EQ(Sent("Publisher", "show_pers").size(), 1u);
    EXPECT_EQ(Sent("Publisher", "disable_pers").size(), 1u);
}

TEST_F(ConsentTest, ConsentCanBeGivenAndWithdrawn) {
    Launch("fr_FR");
    EXPECT_EQ(FindActiveNode("Accept")->GetInChildren<Text>()->GetText(), "J'accepte");
    Answer("Accept");
    Answer("Allow");
    EXPECT_EQ(OutsideListeners(), 3);

    KorrimatLocator::getPlugin().ResetConsent();
    Answer("Deny");
    EXPECT_EQ(FindActiveNode("Message")->Get<Text>()->GetText(), "Please restart game to apply changes.");
    Answer("Ok");
    EXPECT_FALSE(FindActiveNode("KorrimatDialog"));
    Launch("fr_FR");
    EXPECT_FALSE(KorrimatLocator::UserPrivacyData().CanShowPersonalizedAds());
}

TEST_F(ConsentTest, WithoutACountryOrTheServiceThisRunCountsAsRefused) {
    Services::SetMode(Service::Web, ServiceMode::Silent);
    // This locale names a language but no country, so the silent web service is needed and the
    // start waits for it until it gives up.
    Launch("en");
    PlaySeconds(5.5);
    EXPECT_TRUE(HasLeftFirstScreen());
    EXPECT_EQ(OutsideListeners(), 0);

    Services::SetMode(Service::Web, ServiceMode::Ok);
    Launch("en");
    // The question comes up now, so the refusal of the last run was not stored as the player's
    // answer.
    EXPECT_TRUE(FindActiveNode("PrivacyDialog"));
}

TEST_F(ConsentTest, NeitherDamagedAnswersNorAFullDiskStopTheStart) {
    Services::Preferences().SetString(answersKey, "{broken");
    Launch("de_DE");
    // The disk fails before the first answer is given, so both answers have to work without being
    // saved.
    Services::SetMode(Service::Disk, ServiceMode::Fail);
    Answer("Accept");
    Answer("Allow");
    EXPECT_TRUE(HasLeftFirstScreen());
    Services::SetMode(Service::Disk, ServiceMode::Ok);
}

} // namespace
