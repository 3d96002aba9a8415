/*
 * Checks what surrounds play: the version check, the handlers a start hooks up, a broken save,
 * error logging, sessions, income, the capsule timer and the reminders. StartUp and GameLoop are
 * the same fixture under two names; the GameLoop tests run in a started "middle" save, while the
 * StartUp ones launch the game at most and look at the start itself. Several tests switch the web
 * service off and on or move the clock, because sessions and reminders depend on the synchronized
 * time.
 */
#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/screens.h"
#include "engine/ui/button.h"
#include "events/game_event_system.h"
#include "events/seasons/season_manager.h"
#include "experiments/experiments_system.h"
#include "field/capsules/capsule_spawn_controller.h"
#include "field/income/absence.h"
#include "field/loop/game_controller.h"
#include "field/loop/reminders.h"
#include "field/startup/must_update_popup.h"
#include "korrimat/device/report_controller.h"
#include "platform/device/notification_service.h"
#include "platform/storage/cipher.h"
#include "player_data/clock/synchronized_time.h"
#include "player_data/clock/time_controller.h"
#include "player_data/constants.h"
#include "player_data/player_data.h"
#include "player_data/records/save_data.h"
#include "player_data/saving/save_controller.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "support/game_fixture.h"
#include "ui/popups/back_press_handler.h"
#include "ui/sound/tap_source_singleton.h"

namespace {

using StartUp = GameFixture;
using GameLoop = GameFixture;

// The key of what a short absence schedules in a slot.
std::string Scheduled(int slot) {
    // Going to the background is what schedules, and coming back clears the slot, so the slot is
    // read in between. The result is empty if nothing was scheduled. A call can have a lasting
    // effect: a stage of the event that was scheduled once does not come again.
    Engine::EnterBackground();
    const auto pending = Services::Notifications().InSlot(slot);
    Engine::LeaveBackground(0);
    PlaySeconds(1);
    EXPECT_FALSE(Services::Notifications().InSlot(slot));
    return pending ? pending->notification.key : "";
}

TEST_F(StartUp, VersionsAreComparedAsNumbers) {
    EXPECT_TRUE(MustUpdatePopup::IsOlder("1.4.9", "1.5.0"));
    // As text "1.9" would come after "1.10"; as numbers 9 is less than 10.
    EXPECT_TRUE(MustUpdatePopup::IsOlder("1.9", "1.10"));
    // Parts that are missing count as zero, so 1.10 equals 1.10.0.0. A requirement that is empty
    // or not made of numbers, such as "2.x", forces no update.
    for (const char* required : {"1.9.0", "1.10.0", "1.10.0.0", "0", "", "2.x"})
        EXPECT_FALSE(MustUpdatePopup::IsOlder("1.10", required)) << required;
}

// What a start hooks into the engine's and the player data's lasting events, a second start must not hook again: each
// handler would run once more for every start.
TEST(Initializers, HookNothingTwice) {
    // Counts the handlers that belong to the application, one number for each event.
    const auto handlers = [] {
        return std::vector{PlayerData::PlayerDataInitedEvent.CountOf(Application()),
                           SynchronizedTime::OnSynchronized.CountOf(Application()),
                           Button::PressedEvent.CountOf(Application()), Input::BackEvent.CountOf(Application())};
    };
    // The first round expects one handler for each event, and the second must leave it at one.
    for (int start = 0; start < 2; ++start) {
        RemoteSettingsInitializer::Initialize();
        Absence::Watch();
        TapSourceSingleton::Init();
        BackPressHandler::Init();
        EXPECT_EQ(handlers(), std::vector<std::ptrdiff_t>(4, 1)) << "start " << start;
    }
}

TEST_F(StartUp, AnUnreadableSaveStopsTheStartAndIsLeftAlone) {
    Launch();
    // Written after the launch but before any time is played, so the start meets this cut-off text
    // when it loads the save.
    SaveController::SaveJson(Constants::PrefsSaveKey, "{\"ResourcesData\": [");
    Play(8);
    EXPECT_EQ(Screens::CurrentName(), "Report Scene");
    // The text must be the same to the letter: a fresh save written over it would destroy what
    // might still be recovered.
    EXPECT_EQ(SaveController::LoadJson(Constants::PrefsSaveKey), "{\"ResourcesData\": [");
}

TEST_F(StartUp, TheTipsGoRound) {
    Launch();
    // Both counters stand at their last value, so the next step has to bring them back to 0 rather
    // than past the end.
    SPlayerPrefs::SetInt("promtBlock", 2);
    SPlayerPrefs::SetInt("promtAdvice", 3);
    Play(2);
    EXPECT_EQ(SPlayerPrefs::GetInt("promtBlock"), 0);
    EXPECT_EQ(SPlayerPrefs::GetInt("promtAdvice"), 0);
}

// Play keeps the terminal quiet, but what goes wrong reaches the bug report and the console all the same.
TEST_F(GameLoop, ErrorsInPlayReachTheReportAndTheConsoleButNotTheTerminal) {
    // Set before the start, so that warnings would reach the terminal if the start did not quiet
    // it.
    Log::SetTerminalLevel(LogLevel::Warning);
    Start("middle");
    // This report is thrown away. It takes with it the errors logged so far, since the one made
    // below must hold a single line.
    ReportController::CreateReportMessage("");
    std::string console;
    // The handler writes to the string above, which is declared first and so outlives it.
    const Log::Handler handler(
        [&](LogLevel level, const std::string& line) { console += fmt::format("{}: {}\n", EnumName(level), line); });
    testing::internal::CaptureStderr();
    Log::Warning("The disk is slow");
    Log::Error("The disk is full");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(console, "Warning: The disk is slow\nError: The disk is full\n");
    // The block is encoded as a whole, so the search succeeds only if the error stands in it
    // alone, without the warning.
    EXPECT_NE(ReportController::CreateReportMessage("").find("<<<\n" + Cipher::ToBase64("The disk is full\n") + "\n\n"),
              std::string::npos);
}

// Reminders are sent as the game goes to the background, where a mistake of ours would otherwise be easy to miss.
TEST_F(StartUp, AMistakeWhileSchedulingRemindersIsNotSwallowed) {
    Launch();
    // The exception has to pass through Schedule to the caller instead of being caught and logged
    // on the way.
    EXPECT_THROW(Reminders::Schedule(Sprite("app/icon")), std::logic_error);
}

TEST_F(GameLoop, OnlyAMinuteAwayBeginsANewSession) {
    // Puts the last save 100 s further back, so the start is itself a return after more than a
    // minute and the 9 includes the session it began. Then 50 s away adds none and 70 s adds one.
    Start("middle", [](SaveData& save) { save.LastSaveSynchronized -= 100; });
    EXPECT_EQ(PlayerData::DataStatistic().GetNowSession(), 9);
    GoAway(50);
    EXPECT_EQ(PlayerData::DataStatistic().GetNowSession(), 9);
    GoAway(70);
    EXPECT_EQ(PlayerData::DataStatistic().GetNowSession(), 10);
}

// Both the check that waits for the true time and the game's going on hear the same answer.
TEST_F(GameLoop, ATimeThatComesOnlyDuringPlayBeginsOneSession) {
    // The web does not answer, so the game starts without knowing the true time and cannot yet
    // tell how long the player was away.
    Services::SetMode(Service::Web, ServiceMode::Silent);
    Start("middle", [](SaveData& save) { save.LastSaveSynchronized -= 100; });
    // Read before the time is known, so that the difference comes from the late answer alone.
    const int sessions = PlayerData::DataStatistic().GetNowSession();
    const int returns = Document().AchievementData.AchievementReturnToTheGame;
    Services::SetMode(Service::Web, ServiceMode::Ok);
    ASSERT_TRUE(PlayUntil(SynchronizedTime::IsTimeSynced));
    // Leaves time for a second listener to count the same return again, which would make it two.
    Play(1);
    EXPECT_EQ(PlayerData::DataStatistic().GetNowSession(), sessions + 1);
    EXPECT_EQ(Document().AchievementData.AchievementReturnToTheGame, returns + 1);
}

TEST_F(GameLoop, IncomeIsPaidOnceASecondUnlessPaused) {
    Start("middle");
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    // What the creatures on show drop by themselves is announced; the income is not.
    double expected = wallet.Coins();
    // Adds the announced coins to the expected sum as they come, so that what remains to be
    // explained is the income. Diamonds are left out.
    wallet.AddMoneyEvent.Add(Application(),
                             [&](double amount, TypeMoney type) { expected += type == TypeMoney::Coin ? amount : 0; });
    // Half a second past the third payment, so a few frames more or less cannot change the number
    // of payments from 3.
    Play(3.5);
    expected += 3 * wallet.CoinsPerSecond()[0];
    EXPECT_NEAR(wallet.Coins(), expected, 0.01);
    GameController::Instance()->SetPauseGame(true);
    Play(3);
    EXPECT_NEAR(wallet.Coins(), expected, 0.01);
}

// The first wait has no known length, as the timer may already be partly run down. It only brings
// the test to the moment of a fall, from which the second wait measures one whole interval.
TEST_F(GameLoop, ACapsuleFallsEachTimeItsTimerHasRunOut) {
    Start("middle");
    PlanetResourceDataWrapper& field = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetResourceData();
    const auto awaitCapsule = [&] {
        const int count = field.GetCountCapsules();
        return PlayUntil([&] { return field.GetCountCapsules() == count + 1; });
    };
    ASSERT_TRUE(awaitCapsule());
    const double last = Time::Real();
    ASSERT_TRUE(awaitCapsule());
    EXPECT_NEAR(Time::Real() - last, CapsuleSpawnController::CapsuleTime(), 0.1);
}

TEST_F(GameLoop, RemindersFollowWhatIsWaiting) {
    Start("middle");
    ASSERT_TRUE(PlayUntil(GameEventSystem::IsInitialized));
    // The season is known only once the event system is initialized, hence the wait before it.
    const SeasonInfo season = *GameEventSystem::GetSeasonManager(GameEventSystem::GetCurrentEvent())->GetActualSeason();
    // 100 s into the season; each round adds a day and so reaches the next stage.
    double day = season.StartDate + 100;
    for (const char* stage : {"Start", "AfterOneDay", "AfterTwoDays"}) {
        // The device's clock and the synchronized time move together, so that the game sees no
        // jump between them.
        date = day;
        TimeController::Instance().HardSetSyncTime(day);
        EXPECT_EQ(Scheduled(7), std::string("Notification.Event.") + stage);
        EXPECT_EQ(Scheduled(7), "") << "Once a stage.";
        day += 24 * 3600;
    }
    EXPECT_EQ(Scheduled(0), "Moneybox");
    const auto mission = TimeController::Instance().CreateTimer(TypeTimer::MissionTimer, 600);
    EXPECT_EQ(Scheduled(1), "Missions");
    // With 600 s left the mission gets a reminder, with 60 s left it gets none.
    mission->RestartWithNewDuration(TimeController::Instance().GetCurrentTime(), 60);
    EXPECT_EQ(Scheduled(1), "");
}

} // namespace
