/*
 * Plays the download popup against a web service that works, fails or stays silent, and against
 * real local servers, and checks what the player gets. Each test opens the popup, lets time pass
 * and then takes the collected answers, which the popup's success and failure listeners append to
 * one string. The simulated service runs on the game's clock, while the servers need real time, so
 * the fixture has separate ways to wait for each. The stored version, the cached file and the
 * popups left open show what a download leaves behind.
 */
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game_data/download/downloading_assets_popup.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "support/frames.h"
#include "support/server_process.h"
#include "support/services_fixture.h"
#include "support/touch.h"
#include "ui/dialogs/no_internet_popup.h"
#include "ui/popups/back_press_handler.h"
#include "ui/popups/popup_system.h"

namespace {

const std::string bugs = "planets/planet-bugs";

// The fixture is itself the owner of the popup's listeners. Answers are kept in order of arrival,
// each a bundle's name or the word failed, followed by a space.
class Downloads : public testing::Test, public Owner {
protected:
    Downloads() { BackPressHandler::Init(); }
    // This body runs before the members are destroyed, so the engine shuts down while the services
    // and the answers still exist.
    ~Downloads() override { Engine::Shutdown(); }

    void Begin(const std::string& crc = "") {
        const auto popup = PopupSystem::Instance().OpenPopup<DownloadingAssetsPopup>();
        popup->OnSuccess.Add(this, [this](const std::shared_ptr<Bundle>& bundle) { answers += bundle->Name() + " "; });
        popup->OnFail.Add(this, [this] { answers += "failed "; });
        // The listeners are in place before the popup is told what to track, so an answer given at
        // once would still be caught.
        popup->SetBundleToTrack(bugs, crc);
    }

    // What was answered in that time, by the end of which no download is on show.
    std::string Answers(double seconds = 10) {
        PlaySeconds(seconds);
        EXPECT_FALSE(PopupSystem::Instance().IsPopupOpened<DownloadingAssetsPopup>());
        // Taking the answers also empties the string, so the next call sees only what came after
        // this one.
        return std::exchange(answers, "");
    }

    static std::string StoredVersion() { return Services::Preferences().GetString(bugs); }

    // Frames of a tenth of a second, a millisecond apart: the game's clock runs on far ahead of the network's.
    static void PlayAhead(double seconds) {
        // Two seconds make 20 steps, which take at least 20 milliseconds of real time; 120 seconds
        // make 1200 steps.
        for (int frame = 0; frame < RoundToInt(seconds * 10); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Engine::Step(0.1);
        }
    }

    // The answer of a real server, which takes real time.
    std::string AnswerFromServer() {
        // Waits for an answer and for the popup to close. The limit of 10,000 frames, at least ten
        // real seconds, turns a server that never answers into a failed check instead of a hang.
        for (int frame = 0;
             frame < 10'000 && (answers.empty() || PopupSystem::Instance().IsPopupOpened<DownloadingAssetsPopup>());
             ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            PlayFrames();
        }
        return Answers(0);
    }

    TestServices services;
    std::string answers;
};

} // namespace

TEST_F(Downloads, TheCachedCopyStandsInWhenAFreshOneCannotBeHad) {
    Begin();
    EXPECT_EQ(Answers(), "planet-bugs ");
    const std::string version = StoredVersion();
    EXPECT_NE(version, "");

    Services::SetMode(Service::Web, ServiceMode::Fail);
    // The copy cached by the first download has to do both when its own version is asked for and
    // when none is named.
    for (const std::string& required : {version, std::string()}) {
        // A bundle still held in memory could answer the request without the cache being tried.
        EXPECT_FALSE(Services::Bundles().FindLoaded("planet-bugs"));
        Begin(required);
        EXPECT_EQ(Answers(), "planet-bugs ");
    }
}

TEST_F(Downloads, AStalledServerIsGivenUpOnAndItsVersionIsNotStored) {
    Begin();
    // The manifest is on its way already.
    Services::SetMode(Service::Web, ServiceMode::Silent);
    // With no size and no bytes yet, the bar says nothing rather than "0.0Mb/".
    PlaySeconds(2);
    EXPECT_EQ(FindActiveNode("Label", FindActiveNode("Progress"))->Get<Text>()->GetText(), "");
    // That is 370 seconds of game time, three times the 120 that the deadline case further down
    // plays, and ten to spare.
    EXPECT_EQ(Answers(3 * 120 + 10), "failed ");
    EXPECT_EQ(StoredVersion(), "");
    EXPECT_TRUE(PopupSystem::Instance().IsPopupOpened<NoInternetPopup>());
}

TEST_F(Downloads, TheThirdAttemptMaySucceed) {
    Services::SetMode(Service::Web, ServiceMode::Fail);
    Begin();
    // This moment has to fall after the second attempt has failed and before the third is made, so
    // it depends on the pauses between attempts.
    PlaySeconds(1.7);
    Services::SetMode(Service::Web, ServiceMode::Ok);
    EXPECT_EQ(Answers(), "planet-bugs ");
}

TEST_F(Downloads, ASecondOneAtTheSameTimeFails) {
    Begin();
    Begin();
    // The refusal of the second comes first; the download already under way goes on and delivers
    // its bundle.
    EXPECT_EQ(Answers(), "failed planet-bugs ");
}

TEST_F(Downloads, AManifestThatCannotBeReadIsNamedAndChangesNothing) {
    const TemporaryFolder content;
    // The bundle and its manifest are copied to a folder of the test's own, where what the server
    // hands out can be changed between downloads.
    const auto served = content.Path() / "remote" / bugs;
    WriteFile(served, Content::Read("remote/" + bugs));
    WriteFile(served.string() + ".manifest", Content::Read("remote/" + bugs + ".manifest"));
    const ServerProcess server(content.Path());
    services.Restart(SettingsFor(server.url));
    Begin();
    EXPECT_EQ(AnswerFromServer(), "planet-bugs ");
    const std::string version = StoredVersion();
    const auto cached = Services::DataFolder() / "bundle-cache/planet-bugs";
    const std::string cachedBytes = ReadFile(cached).value();

    // Were the manifest believed, this other bundle would take the cached one's place.
    WriteFile(served, Content::Read("remote/events/event-bugs"));
    // The right name alone has no version, whereas an empty second line counts as a version that
    // is no number. In 12x4 the leading digits do not save it, and the web page fails on its first
    // line already.
    const std::pair<std::string, std::string> manifests[] = {
        {"", "it has no version"},
        {"planet-bugs", "it has no version"},
        {"<html><body>\n<h1>Service unavailable</h1>\n</body></html>", "it names another bundle"},
        {"planet-bugs\n12x4\n", "its version is no number"},
        {"planet-bugs\n\n", "its version is no number"},
    };
    for (const auto& [manifest, fault] : manifests) {
        WriteFile(served.string() + ".manifest", manifest);
        std::string log;
        const Log::Handler handler([&](LogLevel, const std::string& line) { log += line + '\n'; });
        Begin();
        EXPECT_EQ(AnswerFromServer(), "planet-bugs ") << manifest;
        EXPECT_NE(log.find("The manifest /vn-assets/planets/planet-bugs.manifest cannot be read: " + fault), log.npos)
            << manifest << ": " << log;
        EXPECT_EQ(StoredVersion(), version) << manifest;
        // Compared inside EXPECT_TRUE so that a mismatch does not print two whole bundles.
        EXPECT_TRUE(ReadFile(cached) == cachedBytes) << manifest;
    }
}

TEST_F(Downloads, AServerThatTakesTheConnectionAndSaysNothingCanBeLeftAndIsGivenUpOnInTime) {
    SilentServer server;
    services.Restart(SettingsFor(server.url));
    const auto leave = [] {
        Input::PressKey(Input::Key::Back);
        PlayAhead(1);
    };
    const std::pair<std::string, std::function<void()>> ways[] = {
        {"back key", leave},
        {"close button",
         [] {
             TapNode("Close");
             PlayAhead(1);
         }},
        {"deadline", [] { PlayAhead(120); }},
    };
    for (const auto& [way, end] : ways) {
        Begin();
        PlayAhead(2);
        // Without a connection open at this point, finding none at the end of the round would
        // prove nothing.
        EXPECT_GT(server.OpenConnections(), 0) << way;
        end();
        EXPECT_FALSE(PopupSystem::Instance().IsPopupOpened<DownloadingAssetsPopup>()) << way;
        EXPECT_EQ(std::exchange(answers, ""), "failed ") << way;
        // Only a deadline is news to the player; one who left knows.
        EXPECT_EQ(PopupSystem::Instance().IsPopupOpened<NoInternetPopup>(), way == "deadline") << way;
        PlayAhead(1);
        EXPECT_EQ(server.OpenConnections(), 0) << way;
        // The next round starts another download, which would be refused while this one still
        // counted as under way.
        EXPECT_TRUE(RemoteBundlesManager::IsAvailable()) << way;
    }
    EXPECT_EQ(StoredVersion(), "");
}
