#include "engine/ui/text.h"
#include "platform/ads/ad_service.h"
#include "platform/answer.h"
#include "platform/games/games_service.h"
#include "platform/purchases/purchase_service.h"
#include "platform/services.h"
#include "platform/storage/database.h"
#include "support/services_fixture.h"
#include "support/test_owner.h"
#include "support/touch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <future>
#include <thread>

namespace {

struct OutsideServices : testing::Test {
    std::string TakeStory() { return std::exchange(story, ""); }

    TestServices services;
    std::string story;
};

// Work beside the game may be done before the caller has even looked; its answer still comes on a later frame. The
// thread wins that race now and then, so the test runs it often.
TEST_F(OutsideServices, WorkBesideTheGameAnswersOnALaterFrameHoweverQuickItIs) {
    Lane lane;
    for (int attempt = 0; attempt < 20000; ++attempt) {
        const Request<int> request = lane.Answer(Application(), 0, [] { return 7; });
        ASSERT_FALSE(request.IsDone()) << "attempt " << attempt;
        lane.Drain("the test's work");
        PlayFrames(1);
        ASSERT_TRUE(request.IsDone());
        EXPECT_EQ(request.Result(), 7);
    }
}

// The answers of two lanes come in the order their work was given, whichever thread ends first: here the first lane is
// the slower one. Made for tests, each lane answers on the very next frame, and never an owner that has gone.
TEST_F(OutsideServices, TwoLanesAnswerOnTheNextFrameInTheOrderGivenAndOnlyWhileTheirOwnersLive) {
    Lane slow(LaneMode::ByNextFrame);
    Lane quick(LaneMode::ByNextFrame);
    slow.SlowDown(0.05);
    std::string told;
    const auto give = [&](Lane& lane, const Owner* owner, const std::string& name) {
        lane.Answer(owner, 0, [] { return 0; }).Then(Application(), [&told, name](int) { told += name + " "; });
    };
    auto gone = std::make_unique<Scope>();
    give(slow, Application(), "first");
    give(quick, gone.get(), "gone");
    give(quick, Application(), "second");
    give(slow, Application(), "third");
    give(quick, Application(), "fourth");
    gone.reset();
    EXPECT_EQ(told, "");
    PlayFrames(1);
    EXPECT_EQ(told, "first second third fourth ");
    give(slow, Application(), "next");
    PlayFrames(1);
    EXPECT_EQ(told, "first second third fourth next ");
}

// A lane that goes just as its thread has looked for more work still ends, instead of leaving the game waiting for
// that thread for ever, as a quit would. The moment is narrow, so the test meets it at many points.
TEST_F(OutsideServices, ALaneEndsHoweverCloseItsEndComesToItsLastWork) {
    // A lane that never ends stops the attempts; a busy machine only slows them, so the watchdog looks for progress.
    std::promise<void> ended;
    std::atomic<int> attempts = 0;
    const std::jthread watchdog([hasEnded = ended.get_future(), &attempts] {
        for (int seen = -1; hasEnded.wait_for(std::chrono::seconds(30)) != std::future_status::ready;) {
            const int now = attempts;
            if (now == seen) {
                std::fputs("A lane never ended\n", stderr);
                std::_Exit(1);
            }
            seen = now;
        }
    });
    for (int attempt = 0; attempt < 20000; attempts = ++attempt) {
        std::atomic<bool> isDone = false;
        const Scope owner;
        Lane lane;
        lane.Answer(&owner, false, [&isDone] { return isDone = true; });
        while (!isDone) {
        }
        for (int spin = 0; spin < attempt % 200; ++spin)
            std::atomic_signal_fence(std::memory_order_seq_cst);
    }
    ended.set_value();
}

TEST_F(OutsideServices, AVideoAlwaysClosesOnceAndRewardsOnlyWhenWatchedToTheEnd) {
    AdService& ads = Services::Ads();
    ads.Rewarded.Add(TestOwner(), [&] { story += "reward "; });
    ads.Closed.Add(TestOwner(), [&] { story += "close "; });
    Input::BackEvent.Add(TestOwner(), [&] { story += "back "; });
    const auto show = [&](const std::function<void()>& meanwhile) {
        ads.Load(AdFormat::Rewarded, "unit");
        PlayFrames(2);
        ads.Show(AdFormat::Rewarded, "unit");
        PlaySeconds(1);
        meanwhile();
        PlaySeconds(70);
        return TakeStory();
    };
    EXPECT_EQ(show([] { Input::PressKey(Input::Key::Back); }), "reward close ");
    EXPECT_EQ(show([] { TapNode("Close"); }), "close ");
    for (const ServiceMode mode : {ServiceMode::Fail, ServiceMode::Silent}) {
        Services::SetMode(Service::Ads, mode);
        EXPECT_EQ(show([] {}), "close ");
    }
}

TEST_F(OutsideServices, APurchaseIsDeliveredAgainUntilItIsConfirmed) {
    const std::string id = "com.tarnwick.crystal.box";
    std::vector<Product> delivered;
    const auto start = [&] {
        services.Restart();
        Services::Purchases().Purchased.Add(TestOwner(), [&](const Product& p) { delivered.push_back(p); });
        Services::Purchases().PurchaseFailed.Add(TestOwner(), [&] { story += "failed "; });
        EXPECT_TRUE(Await(Services::Purchases().Initialize({{id}})));
        PlayFrames(2);
    };
    const auto buy = [&](const char* button) {
        Services::Purchases().Purchase(id, "the game's note");
        PlaySeconds(0.5);
        TapNode(button);
    };
    start();
    buy("Cancel");
    EXPECT_EQ(TakeStory(), "failed ");
    buy("Buy");
    start();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].receipt, delivered[1].receipt);
    EXPECT_EQ(delivered[1].note, "the game's note");
    // As the analytics read it: a payload that is JSON text again, with the order and its signature.
    using Json = nlohmann::json;
    const Json payload = Json::parse(Json::parse(delivered[0].receipt).at("Payload").get<std::string>());
    EXPECT_EQ(Json::parse(payload.at("json").get<std::string>()).at("productId"), id);
    EXPECT_TRUE(payload.at("signature").is_string());

    Services::Purchases().Confirm(delivered[1]);
    start();
    buy("Buy");
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_NE(delivered[2].receipt, delivered[0].receipt);
    EXPECT_EQ(story, "");
}

// As when the game was closed between the shop's answer and its save. A purchase given back is gone for good.
TEST_F(OutsideServices, APendingPurchaseArrivesAtTheNextStartUnlessItIsRefunded) {
    const std::string id = "com.tarnwick.crystal.box";
    std::vector<Product> delivered;
    const auto start = [&] {
        services.Restart();
        Services::Purchases().Purchased.Add(TestOwner(), [&](const Product& p) { delivered.push_back(p); });
        EXPECT_TRUE(Await(Services::Purchases().Initialize({{id}})));
        PlayFrames(2);
    };
    start();
    Services::SetMode(Service::Purchases, ServiceMode::Pending);
    Services::Purchases().Purchase(id, "");
    PlaySeconds(0.5);
    TapNode("Buy");
    PlaySeconds(0.5);
    EXPECT_TRUE(delivered.empty());

    start();
    ASSERT_EQ(delivered.size(), 1u);
    Services::Purchases().Refund(delivered[0]);
    start();
    EXPECT_EQ(delivered.size(), 1u);
    Services::SetMode(Service::Purchases, ServiceMode::Ok);
}

TEST_F(OutsideServices, TheAccountKeepsTheBestScoreAndSavedGamesButOnlyWhileSignedIn) {
    EXPECT_EQ(Answered(Services::Games().FetchSavedGames()).status, GamesStatus::NotSignedIn);
    Answered(Services::Games().SignIn());
    Answered(Services::Games().ReportScore("board", 50));
    Answered(Services::Games().ReportScore("board", 20));
    Answered(Services::Games().CommitSavedGame({"old"}, "a"));
    Answered(Services::Games().CommitSavedGame({"new"}, std::string("b\0b", 3)));

    services.Restart();
    GamesService& games = Services::Games();
    Answered(games.SignIn());
    EXPECT_EQ(Answered(games.LoadScores("board", LeaderboardStart::TopScores, 10)).value.playerRow->value, 50);
    // A score is written beside the game, and what is read after it sees it, answered or not.
    const auto reported = games.ReportScore("board", 70);
    EXPECT_EQ(Answered(games.LoadScores("board", LeaderboardStart::TopScores, 10)).value.playerRow->value, 70);
    EXPECT_TRUE(reported.Result());
    EXPECT_EQ(Answered(games.ReadSavedGame({"new"})).value.size(), 3u);

    const auto choice = games.ShowSavedGamePicker("Saves", 5, true);
    PlaySeconds(0.5);
    for (const char* button : {"Delete", "Sure", "Pick"})
        TapNode(button);
    EXPECT_EQ(choice.Result()->fileName, "old");
    EXPECT_EQ(Answered(games.FetchSavedGames()).value.size(), 1u);

    Services::SetMode(Service::Games, ServiceMode::Silent);
    const auto silent = games.FetchSavedGames();
    PlaySeconds(silenceSeconds - 1);
    EXPECT_FALSE(silent.IsDone());
    PlaySeconds(1.1);
    EXPECT_EQ(silent.Result().status, GamesStatus::Timeout);
}

// The picker names a saved game by what the game said it holds. An account from before descriptions keeps its games,
// which the picker names plainly until they are next written.
TEST_F(OutsideServices, SavedGamesKeepTheirDescriptionsAndOldAccountsTheirGames) {
    {
        Database old(Services::DataFolder() / "games.db");
        old.Run("CREATE TABLE saved_games(name TEXT PRIMARY KEY, modified REAL, bytes BLOB)");
        old.Run("INSERT INTO saved_games VALUES('GPG_Data_1', 5, 'a')");
    }
    GamesService& games = Services::Games();
    Answered(games.SignIn());
    EXPECT_EQ(Answered(games.ReadSavedGame({"GPG_Data_1"})).value, "a");
    SavedGame described = Answered(games.OpenSavedGame("GPG_Data", SaveConflict::UseOriginal)).value;
    described.description = "Glimmerfen, level 6";
    Answered(games.CommitSavedGame(described, "b"));
    EXPECT_EQ(Answered(games.OpenSavedGame("GPG_Data", SaveConflict::UseOriginal)).value.description,
              "Glimmerfen, level 6");

    games.ShowSavedGamePicker("Saves", 5, false);
    PlaySeconds(0.5);
    std::vector<std::string> names;
    for (const Ref<Node>& row : FindActiveNode("Rows")->Children())
        names.push_back(row->Find("Name")->GetInChildren<Text>()->GetText());
    EXPECT_EQ(names, (std::vector<std::string>{"Glimmerfen, level 6", "Saved game"}));
}

} // namespace
