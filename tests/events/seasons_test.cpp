/*
 * Follows a season from the text of its table to the event that runs. The first test feeds tables
 * straight to a SeasonManager; the others go through GameEventSystem while they move the clock by
 * hand or switch how the web answers. What runs depends on both the tables and the time, so the
 * tests let one arrive without the other and look at what the system reports.
 */
#include "engine/core/log.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_manager.h"
#include "platform/web/web_client.h"
#include "player_data/clock/time_controller.h"
#include "support/player_fixture.h"
#include "support/test_owner.h"

namespace {

using enum TypeGameEvent;
using Events = std::vector<TypeGameEvent>;

constexpr double day = 86400;
// The avians' season runs on the tests' date; it began on 2 March 2027 and lasts five days.
constexpr double seasonStart = 1803945600;

class EventSeasons : public PlayerFixture {
protected:
    static void SetTime(double time) { TimeController::Instance().HardSetSyncTime(time); }

    static void CountStarts(int& count) {
        // The handler keeps a reference to the caller's counter, which must outlive every
        // initialization that the test sets off.
        GameEventSystem::OnInitialized.Add(TestOwner(), [&count] { ++count; });
    }
};

TEST_F(EventSeasons, TheActualSeasonIsTheLastBeforeAnUndatedLine) {
    const std::string dates = ",02.03.2027,06.03.2027 23:59:59";
    // The expected id is the line's index from 0, or -1 when there is no season. A line that lacks
    // one of its dates ends the search, so the dated line c after a half-dated b is not reached
    // and a, id 0, remains. The first line counts even without dates. Words in place of dates
    // spoil the whole table, including the good line before them.
    const std::pair<std::string, int> cases[] = {
        {"a" + dates + "\nb" + dates, 1},
        {"a" + dates + " \t\r\nb" + dates + "\r\n", 1},
        {"a" + dates + "\nb,02.03.2027\nc" + dates, 0},
        {"a" + dates + "\nb,,06.03.2027", 0},
        {"a\nb" + dates, 0},
        {"a" + dates + "\nb,soon,later", -1},
        {"<html>\n<body>Bad gateway</body>\n</html>", -1},
        {"", -1},
    };
    for (const auto& [table, actualId] : cases) {
        SeasonManager manager(Ocean);
        int reports = 0;
        manager.OnSeasonManagerInitedEvent.Add(&manager, [&] { ++reports; });
        std::string log;
        {
            // The handler lives only within these braces, so the log holds just what TakeTable
            // writes.
            const Log::Handler handler([&](LogLevel, const std::string& line) { log += line; });
            manager.TakeTable({.body = table});
        }
        // A table that cannot be read counts as a failed download, and is named.
        EXPECT_EQ(log.find("The season table of Ocean cannot be read: ") != log.npos, actualId < 0) << table << log;

        const SeasonInfo* const actual = manager.GetActualSeason();
        EXPECT_EQ(actual ? actual->Id : -1, actualId) << table;
        EXPECT_EQ(manager.IsInited(), actualId >= 0) << table;
        EXPECT_EQ(reports, 1) << table;
    }
}

TEST_F(EventSeasons, TheScheduleNamesWhatRunsAndWhatComesNext) {
    Start();
    Play(1);
    EXPECT_EQ(GameEventSystem::GetCurrentEvent(), Avian);
    EXPECT_EQ(GameEventSystem::GetNextEventSeason(), std::pair(Halloween, seasonStart + 7 * day));

    const SeasonManager& next = *GameEventSystem::GetSeasonManager(Halloween);
    // Halloween has not begun yet, so the leaderboard to show is that of the season before.
    EXPECT_EQ(next.GetCorrectLeaderboard()->Id, next.GetActualSeason()->Id - 1);

    // The start belongs to the season and the end does not: at 5 * day - 1 it still runs, at 5 *
    // day it is over.
    const std::pair<double, bool> moments[] = {{-1, false}, {0, true}, {5 * day - 1, true}, {5 * day, false}};
    for (const auto& [offset, isRunning] : moments) {
        SetTime(seasonStart + offset);
        EXPECT_EQ(GameEventSystem::HasActiveEvent(), isRunning) << offset;
        EXPECT_EQ(GameEventSystem::GetCurrentEvent(), isRunning ? Avian : ZizorUvOvovezu) << offset;
    }
}

TEST_F(EventSeasons, StartsWithoutTheWebAndKeepsAnUnrewardedSeasonForLater) {
    Services::SetMode(Service::Web, ServiceMode::Silent);
    Start();
    GameEventSystem::GetGameEventData(Avian)->StartNewSeason({.Id = 3});
    GameEventSystem::Init();
    EXPECT_FALSE(GameEventSystem::IsInitialized());

    // The wait for the tables has an end: within eleven seconds the system starts without them,
    // and no event is active.
    Play(11);
    EXPECT_TRUE(GameEventSystem::IsInitialized());
    EXPECT_FALSE(GameEventSystem::HasActiveEvent());
    EXPECT_EQ(GameEventSystem::GetUnrewardedEvents(), Events());
}

TEST_F(EventSeasons, StartsAnewWhenTheTrueTimeChangesWhatRuns) {
    // The season tables arrive, but the clock's own request fails.
    GameEventSystem::LoadSaves();
    GameEventSystem::InitSeasonManagers();
    Play(1);
    Services::SetMode(Service::Web, ServiceMode::Fail);
    Start();

    int starts = 0;
    // Counting begins after Start, so only the starts from the Init below onwards are seen.
    CountStarts(starts);
    GameEventSystem::Init();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(GameEventSystem::IsGameEventInProgress(Avian));

    Services::SetMode(Service::Web, ServiceMode::Ok);
    // Long enough for the clock to ask again. The true time puts the avians' season in progress,
    // which brings the second start.
    Play(65);
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(GameEventSystem::IsGameEventInProgress(Avian));
}

TEST_F(EventSeasons, ASeasonIsDueAndEarnsItsPlanetOnlyOnceItIsOver) {
    Start();
    Play(1);
    const Ref<EventDataWrapper> data = GameEventSystem::GetCurrentGameEventData();
    data->StartNewSeason(*GameEventSystem::GetSeasonManager(Avian)->GetActualSeason());
    data->AddScore(10000);
    PlayerData::Save();
    EXPECT_TRUE(data->CanGetRewardPlanet());
    EXPECT_FALSE(data->IsEnoughScoreForRewardPlanet());
    EXPECT_EQ(GameEventSystem::GetUnrewardedEvents(), Events());

    // The first second after the season; the same score of 10000 now earns the planet and makes
    // the season due.
    SetTime(seasonStart + 5 * day);
    EXPECT_TRUE(data->IsEnoughScoreForRewardPlanet());
    EXPECT_EQ(GameEventSystem::GetUnrewardedEvents(), Events{Avian});
    EXPECT_EQ(GameEventSystem::GetGlobalScore(), 10000);
}

} // namespace
