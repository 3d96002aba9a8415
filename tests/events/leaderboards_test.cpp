/*
 * Runs the leaderboard code against a fake games service with its scores and profiles set by hand,
 * and against the event system with services that can be told to fail. A test asks for a board or
 * a picture, plays some time so that the answers can land, and then reads the rows. Two tests stop
 * and start the run halfway, with RunStatics::Forget in between, to show what must not be carried
 * over. The last one checks the cutting of names as plain text, with no run.
 */
#include "engine/core/run_statics.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "events/game_event_system.h"
#include "events/leaderboards/leaderboard_widgets.h"
#include "events/leaderboards/leaderboards_manager.h"
#include "events/leaderboards/profile_caches.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_manager.h"
#include "support/player_fixture.h"
#include "support/touch.h"

#include <thread>

namespace {

using Names = std::vector<std::string>;

// The request is finished before it is handed out, so whoever asked finds the answer already
// there.
template <class T>
Request<T> Done(T result) {
    Request<T> request;
    request.Finish(std::move(result));
    return request;
}

// A board with rivals on it, which the local service never has. The player is "me".
class CrowdedService final : public GamesService {
public:
    bool IsSignedIn() const override { return true; }
    UserProfile LocalUser() const override { return {"me", "Me"}; }

    // The board's name, the start and the count are ignored: every board gets the same page.
    Request<GamesAnswer<ScorePage>> LoadScores(std::string, LeaderboardStart, int) override {
        return Done(GamesAnswer<ScorePage>{GamesStatus::Success, page});
    }
    // The users come back in the order of `profiles`, not of `ids`, and an id without a profile is
    // left out with no sign of it. Whoever asks has to match them by id.
    Request<std::vector<UserProfile>> LoadUsers(std::vector<std::string> ids) override {
        std::vector<UserProfile> found = profiles;
        std::erase_if(found, [&](const UserProfile& profile) { return std::ranges::count(ids, profile.id) == 0; });
        return Done(found);
    }

    // From here on the answers are empty requests that nothing in this class finishes, so a test
    // that needs one of these calls must not use this service.
    Request<bool> SignIn() override { return {}; }
    Request<GamesAnswer<std::vector<SavedGame>>> FetchSavedGames() override { return {}; }
    Request<GamesAnswer<SavedGame>> OpenSavedGame(std::string, SaveConflict) override { return {}; }
    Request<GamesStatus> CommitSavedGame(SavedGame, std::string) override { return {}; }
    Request<GamesAnswer<std::string>> ReadSavedGame(SavedGame) override { return {}; }
    Request<std::optional<SavedGame>> ShowSavedGamePicker(std::string, int, bool) override { return {}; }
    void DefineAchievements(std::function<std::vector<AchievementDefinition>()>) override {}
    Request<bool> ReportProgress(std::string, double) override { return {}; }
    Request<std::vector<AchievementState>> LoadAchievements() override { return {}; }
    void ShowAchievements() override {}
    Request<bool> ReportScore(std::string, int64_t) override { return {}; }

    // Both fields are read afresh at each call, so a test can change what the service knows
    // between two requests.
    ScorePage page;
    std::vector<UserProfile> profiles;
};

class Leaderboards : public PlayerFixture {
protected:
    // Keeps the order of the rows, so comparing the names checks the ranking as well.
    static Names NamesOf(const std::vector<LeaderboardData::Row>& rows) {
        Names names;
        for (const auto& row : rows)
            names.push_back(row->Name);
        return names;
    }

    static void SignIn() {
        Services::Games().SignIn();
        Play(1);
    }
};

TEST_F(Leaderboards, NamesGoWithTheirScoresAndThePlayerRanksByTheNewestScore) {
    Start();
    CrowdedService service;
    // "b" gets no profile below, which is why its row is expected as "Anonymous".
    service.page.rows = {{"a", 1, 900}, {"b", 2, 500}, {"c", 3, 100}};
    // Listed the other way round from the scores: names given by position instead of by id would
    // put Cleo on top.
    service.profiles = {{"c", "Cleo"}, {"a", "Ada"}};

    const auto board = std::make_shared<LeaderboardData>(1);
    board->SetLocalScore(0);
    // Each manager is a temporary, gone at the end of its statement, so the answers have to land
    // in the shared board.
    LeaderboardsManager(service).LoadPlayersScoreAndProfile("board", board);
    LeaderboardsManager(service).LoadPlayerScoreAndProfile("board", board);
    Play(1);
    ASSERT_TRUE(board->GetLoadingStatus());
    EXPECT_EQ(board->GetPlayersScores().size(), 10);
    EXPECT_EQ(board->GetCurrentPlayerScores()->Rank, LeaderboardItem::unranked);
    // With a score of 0 the player stands below Cleo's 100 but above the free positions that fill
    // up the board.
    EXPECT_EQ(NamesOf(board->GetStandings(5)), (Names{"Ada", "Anonymous", "Cleo", "Me", "Free position"}));

    // Were the fraction counted, 500.9 would beat the 500 of "b". The player still comes after it,
    // so the score counts as 500 and the rival wins the tie. Nothing is loaded again: the
    // standings follow the local score by themselves.
    board->SetLocalScore(500.9);
    EXPECT_EQ(NamesOf(board->GetStandings(3)), (Names{"Ada", "Anonymous", "Me"}));

    // A picture that the service has only later still reaches its row.
    service.profiles.back().image = Sprite("app/icon");
    // The last profile is Ada's, and she leads with 900, so the picture is looked for in the front
    // row. Playing on is enough, with no new load.
    Play(1);
    EXPECT_EQ(board->GetStandings(1).front()->Avatar, Sprite("app/icon"));
}

// A rival who has changed their name between two runs is shown by the new one: no run reads another run's profiles.
TEST_F(Leaderboards, EachRunAsksForTheProfilesAnew) {
    CrowdedService service;
    service.page.rows = {{"a", 1, 900}};
    const auto firstName = [&service] {
        const auto board = std::make_shared<LeaderboardData>(1);
        LeaderboardsManager(service).LoadPlayersScoreAndProfile("board", board);
        Play(1);
        return board->GetPlayersScores().front()->Name;
    };
    Start();
    service.profiles = {{"a", "Ada"}};
    EXPECT_EQ(firstName(), "Ada");
    Stop();
    // Comes between Stop and Start, so that the second run finds nothing that the first one left
    // in its statics.
    RunStatics::Forget();

    Start();
    // The id stays "a", so a profile remembered by id would still say "Ada".
    service.profiles = {{"a", "Alma"}};
    EXPECT_EQ(firstName(), "Alma");
}

// A picture still on its way as a run ends is asked for afresh in the next run, which would otherwise wait for it
// forever on a fetch that ended with the run before.
TEST_F(Leaderboards, APictureOnItsWayAsARunEndsIsFetchedAgainInTheNext) {
    CrowdedService games;
    const UserProfile rival{"rival", "Rival"};
    int shown = 0;
    const auto show = [&](const Sprite&) { ++shown; };
    Start();
    // The service does not know the rival yet, so this first request has no picture to show.
    LeaderboardsSpritesManager::Instance().LoadImageOfPlayer(games, rival, {Application(), show});
    Play(0.1);
    Stop();
    RunStatics::Forget();

    Start();
    games.profiles.push_back({.id = "rival", .userName = "Rival", .image = Sprite("app/icon")});
    LeaderboardsSpritesManager::Instance().LoadImageOfPlayer(games, rival, {Application(), show});
    Play(1);
    // Exactly one: the second request is answered, and the first one's callback does not run as
    // well.
    EXPECT_EQ(shown, 1);
}

TEST_F(Leaderboards, ABoardThatFailedIsAskedForAgain) {
    Start();
    Play(1);
    EXPECT_TRUE(GameEventSystem::GetEventData()->HasFailed()) << "signed out";

    SignIn();
    Services::SetMode(Service::Games, ServiceMode::Fail);
    // Taken after the mode is set, because asking again after a failure is what starts a new
    // attempt. The pointer is kept while time plays, so that the check reads this attempt and not
    // the next.
    const auto failed = GameEventSystem::GetEventData();
    Play(1);
    EXPECT_TRUE(failed->HasFailed());

    Services::SetMode(Service::Games, ServiceMode::Ok);
    const auto loaded = GameEventSystem::GetEventData();
    Play(1);
    EXPECT_TRUE(loaded->GetLoadingStatus());
    // A board that has loaded is handed out again as the same object instead of being fetched
    // anew.
    EXPECT_EQ(GameEventSystem::GetEventData(), loaded);
}

TEST_F(Leaderboards, AnOldSeasonsScoreStaysOffTheNewBoard) {
    Start();
    SignIn();
    const Ref<EventDataWrapper> data = GameEventSystem::GetCurrentGameEventData();
    // The score is earned in season 3, and the test rests on that not being the season of the
    // board asked for below.
    data->StartNewSeason({.Id = 3});
    data->AddScore(1234.9);
    PlayerData::Save();

    const auto season = GameEventSystem::GetEventData();
    const auto global = GameEventSystem::GetGlobalData();
    Play(1);
    EXPECT_EQ(season->GetCurrentPlayerScores()->Score, 0);
    // The fraction is cut off, not rounded: 1234.9 would otherwise show as 1235.
    EXPECT_EQ(global->GetCurrentPlayerScores()->Score, 1234);
}

// The rows show with their players' pictures on the device, so that the window need not hold its picture back for them.
TEST_F(Leaderboards, ThePopupsRowsShowWithTheirPlayersPicturesOnTheDevice) {
    Start();
    SignIn();
    // Pictures left on the device by earlier drawing could make the last check pass by themselves.
    Texture::LetGoOfPagesIdleFor(0);
    GameEventSystem::OpenGlobalLeaderboard(true);
    Painter painter;
    painter.Begin(Display::Size());
    // Ends at the first frame that has the board, so the pictures are checked just as it appears.
    // The sleep is real time, which lets work outside this thread get on; 1000 rounds of 5 ms give
    // up after some five seconds.
    for (int frame = 0; frame < 1000 && !FindActiveNode("Board"); ++frame) {
        PlayFrames();
        painter.Show(Color::Hex(0), Color::Hex(0));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(FindActiveNode("Board"));
    const std::vector<LeaderboardData::Row> rows = GameEventSystem::GetGlobalData()->GetStandings(5);
    // With no rows the loop below would pass without checking a thing.
    ASSERT_FALSE(rows.empty());
    for (const LeaderboardData::Row& row : rows)
        EXPECT_EQ(row->Avatar.Frame()->texture->Prepare(), Texture::Readiness::Uploaded) << row->Name;
}

// The limit holds for the whole text, dots and ending included: 27 + 3 = 30, and 22 + 3 + 5 = 30
// with the ending. It counts letters, not bytes, as the two Cyrillic ones take two bytes each in
// UTF-8. The ending is never cut; the name makes room for it.
TEST(LeaderboardRow, ANameIsCutToThirtyLetters) {
    const std::string thirty(30, 'x');
    EXPECT_EQ(LeaderboardItemUI::FitName(thirty, ""), thirty);
    EXPECT_EQ(LeaderboardItemUI::FitName(thirty + "x", ""), std::string(27, 'x') + "...");
    EXPECT_EQ(LeaderboardItemUI::FitName(thirty, " (ты)"), std::string(22, 'x') + "... (ты)");
}

} // namespace
