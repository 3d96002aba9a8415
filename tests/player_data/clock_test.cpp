/*
 * Tests the game's clock and its timers as the web, the device's date and the machine's boot
 * change under them. A test sets how the web behaves, calls Start to run the game, lets time pass
 * with Play and compares the clock and the stored moments with what they should be; Stop and
 * another Start give a second run on the same stored data. Three tests stamp and check the
 * timestamps through one table, whose kinds separate waits from what comes by itself.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "experiments/core/experiment_data.h"
#include "experiments/experiments_system.h"
#include "platform/device/wall_clock.h"
#include "player_data/clock/player_timers_data_wrapper.h"
#include "player_data/clock/time_controller.h"
#include "player_data/constants.h"
#include "player_data/records/save_data.h"
#include "player_data/saving/plain_documents.h"
#include "player_data/saving/save_controller.h"
#include "player_data/saving/save_manager.h"
#include "support/player_fixture.h"
#include "support/test_owner.h"

namespace {

template <class Model>
Model& ModelOf(std::string_view experiment) {
    return *ExperimentsSystem::GetExperimentData<Model>(experiment);
}

class Clock : public PlayerFixture {
protected:
    // Within the fixture this name hides the engine's Time, so the tests write ::Time::Real() for
    // the engine's real clock.
    static ITimeController& Time() { return TimeController::Instance(); }
    static double Now() { return Time().GetCurrentTime(); }
};

// Every moment that the documents keep, and what it stands for: the time of a save, when the player began, the
// beginning of a wait that pays once it is over, or the last of what comes by itself in time.
enum class Kind { Save, Origin, Wait, Maker };

// Holds references, so writing through it changes whichever documents it was built from: the
// running game's, as Loaded gives them, or a test's own copies that are saved before Start. Those
// documents must outlive it.
struct Documents {
    SaveData& save;
    NewCurrencySinksModel& sinks;
    TransferRouletteModel& wheel;
    MonetizationRebalanceModel& rebalance;
    NewYearFeaturesModel& newYear;
};

PlanetItem& FirstPlanet(SaveData& save) {
    return *save.PlanetsData.PlanetsList.front();
}

// Each entry yields a reference, so one table serves both to stamp a moment and to read it back.
// The at() lookups throw when the save lacks the entry, and FirstPlanet needs a save with at least
// one planet. A timestamp missing from this list goes unchecked by the tests that walk it.
const struct {
    const char* name;
    Kind kind;
    std::function<double&(Documents&)> moment;
} moments[] = {
    {"the last save", Kind::Save, [](Documents& d) -> double& { return d.save.LastSaveSynchronized; }},
    {"the first save", Kind::Origin, [](Documents& d) -> double& { return d.save.FirstSaveSynchronized; }},
    {"the timers' save", Kind::Save, [](Documents& d) -> double& { return d.save.TimersData.NewSaveTime; }},
    {"the session's check point", Kind::Origin,
     [](Documents& d) -> double& { return d.save.StatisticData.SaveTimeCheckPoint; }},
    {"the first day", Kind::Origin, [](Documents& d) -> double& { return d.save.StatisticData.FirstDayTimestamp; }},
    {"a video", Kind::Wait, [](Documents& d) -> double& { return d.save.VideoAdsData.AdLastUse.at(3); }},
    {"any video", Kind::Wait, [](Documents& d) -> double& { return d.save.VideoAdsData.AllAdLastUse; }},
    {"the last capsule", Kind::Maker,
     [](Documents& d) -> double& { return FirstPlanet(d.save).PlanetProgressData.LastIssuedBubbleFirstWorldTime; }},
    {"a region's last bubble", Kind::Wait,
     [](Documents& d) -> double& { return FirstPlanet(d.save).PlanetCapsuleData.RegionData.at(2).LastActivationTime; }},
    {"the day's first spin", Kind::Wait, [](Documents& d) -> double& { return d.sinks.LastSpinTimestamp; }},
    {"the store ship", Kind::Maker, [](Documents& d) -> double& { return d.sinks.LastSpaceStoreShipAppeared; }},
    {"the capsule boost", Kind::Wait,
     [](Documents& d) -> double& { return d.sinks.LastUseCapsuleProgressBoostTimestamp; }},
    {"the free capsule boost", Kind::Wait, [](Documents& d) -> double& { return d.sinks.LastUseFree; }},
    {"the boost refused", Kind::Wait,
     [](Documents& d) -> double& { return d.sinks.LastSkipCapsuleProgressBoostTimestamp; }},
    {"the free spin's wait", Kind::Wait, [](Documents& d) -> double& { return d.wheel.LastSpinTimestampFree; }},
    {"the video spin's wait", Kind::Wait, [](Documents& d) -> double& { return d.wheel.LastSpinTimestampReward; }},
    {"the offers' day", Kind::Maker, [](Documents& d) -> double& { return d.rebalance.LastDay; }},
    {"the last snowflake", Kind::Maker, [](Documents& d) -> double& { return d.newYear.SpecialCurrencyLastGetTime; }},
    {"the generator's capsule", Kind::Maker,
     [](Documents& d) -> double& { return d.newYear.LastIssuedCapsuleGeneratorTime; }},
};

// Call it after Start, and again after a Stop and a new Start, because the references belong to
// the game then running.
Documents Loaded() {
    return {PlayerData::GetSaveManager().SaveData, ModelOf<NewCurrencySinksModel>(Experiment::NewCurrencySinks),
            ModelOf<TransferRouletteModel>(Experiment::TransferRoulette),
            ModelOf<MonetizationRebalanceModel>(Experiment::MonetizationRebalance),
            ModelOf<NewYearFeaturesModel>(Experiment::NewYearFeatures)};
}

} // namespace

TEST_F(Clock, WithoutTheServerItCountsOnFromTheLastSaveAndKeepsAsking) {
    Services::SetMode(Service::Web, ServiceMode::Silent);
    Start("middle");
    const double lastSave = PlayerData::GetSyncTimeOfLastSave();
    Play(100.3);
    // Exactly 100 and not 100.3: the reading moves on in whole seconds from the last save.
    EXPECT_EQ(Now(), lastSave + 100);
    EXPECT_FALSE(SynchronizedTime::IsTimeSynced());

    constexpr double year2040 = 2208988800;
    services.SetDate(year2040);
    Services::SetMode(Service::Web, ServiceMode::Ok);
    // Nothing in the test asks for the time again, so these 12 seconds must hold a fresh request
    // by the game itself. Its answer then replaces the clock carried on from the save.
    Play(12);
    EXPECT_TRUE(SynchronizedTime::IsTimeSynced());
    EXPECT_NEAR(Now(), year2040 + 12, 1);
}

TEST_F(Clock, TheFirstSaveIsStampedOnlyWithTheServersTime) {
    Services::SetMode(Service::Web, ServiceMode::Fail);
    Start();
    Play(5);
    PlayerData::Save();
    EXPECT_EQ(PlayerData::GetTimeOfFirstSave(), -1);

    Services::SetMode(Service::Web, ServiceMode::Ok);
    Play(2);
    PlayerData::Save();
    EXPECT_NEAR(PlayerData::GetTimeOfFirstSave(), TestServices::defaultDate, 10);
}

TEST_F(Clock, AnAbsenceIsNotPlayTimeAndBeginsAtMostOneSession) {
    Start();
    const double start = Now();
    Play(5);
    // Takes the session that the start itself offers, so that the claim after the absence can come
    // only from the absence.
    EXPECT_TRUE(SynchronizedTime::ClaimNewSession());
    Engine::EnterBackground();
    EXPECT_FALSE(SynchronizedTime::IsTimeSynced());
    Engine::LeaveBackground(3600);
    // The hour away is not counted until the server has answered again; the next Play brings it, 5
    // + 3600 seconds after the start.
    EXPECT_NEAR(Now(), start + 5, 1);

    Play(0.5);
    EXPECT_NEAR(Now(), start + 3605, 1);
    EXPECT_TRUE(SynchronizedTime::ClaimNewSession());
    EXPECT_FALSE(SynchronizedTime::ClaimNewSession());
    PlayerData::Save();
    // The clock went on by 3605 seconds, but the session holds only the 5 that were played.
    EXPECT_NEAR(Document().StatisticData.NowSessionDuration, 5, 1);
}

TEST_F(Clock, TimersFinishOncePastTheirEndUnlessPaused) {
    Start();
    std::vector<TypeTimer> finished;
    Time().TimerStatusChangedEvent.Add(TestOwner(), [&](auto timer) { finished.push_back(timer->TypeTimer); });
    const double start = Now();
    const auto running = Time().CreateTimer(TypeTimer::MissionTimer, 60);
    const auto paused = Time().CreateTimer(TypeTimer::MegaTapTimer, 10);
    const auto future = Time().CreateTimer(TypeTimer::StrangeChest, 100);
    // Paused 4 seconds into its 10, so its progress stays 4 / 10 = 0.4 while the clock moves, and
    // 6 seconds are left when it goes on.
    paused->SetPause(true, start + 4);
    future->Restart(start + 1000);

    Time().HardSetSyncTime(start + 60);
    Play(0.1);
    // The mission timer stands at its end, 60 of 60 seconds, and is not finished yet: the clock
    // has to pass the end.
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(future->TimeStart, start + 60) << "A timer that the clock is behind begins anew";
    EXPECT_EQ(future->GetFullTime(), 100);
    EXPECT_FLOAT_EQ(paused->GetProgress(Now()), 0.4f);

    Time().HardSetSyncTime(start + 500);
    paused->SetPause(false, Now());
    Play(0.1);
    // The chest began anew at 60 and ended at 160, so at 500 it is over as well.
    EXPECT_EQ(finished, (std::vector{TypeTimer::MissionTimer, TypeTimer::StrangeChest}));
    // On finishing, the start is moved up so that the timer ends at the clock: 500 - 60 = 440.
    EXPECT_EQ(running->TimeStart, start + 440);
    EXPECT_EQ(Time().GetTimeLeft(paused), 6);
    EXPECT_EQ(Time().GetAllTimers().size(), 3u);
}

TEST_F(Clock, ATimerBegunBeforeTheServerAnswersMovesWithTheClock) {
    constexpr double day = 86400;
    for (const double jump : {day, -day}) {
        Services::SetMode(Service::Web, ServiceMode::Silent);
        Start("plain_store");
        const auto earlier = Time().GetTimer(TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore);
        const double earlierStart = earlier->TimeStart;
        const auto timer = Time().CreateTimer(TypeTimer::StrangeChest, 3600);
        const double begun = timer->TimeStart;
        // Real time is noted too, because the game's clock is about to jump by a day and cannot
        // measure how long the timer has run.
        const double madeAt = ::Time::Real();
        Play(20);
        services.SetDate(Now() + jump);
        Services::SetMode(Service::Web, ServiceMode::Ok);
        Play(12);
        ASSERT_TRUE(SynchronizedTime::IsTimeSynced());
        EXPECT_FALSE(timer->IsDone()) << jump;
        // With a day forward the start moves 86400 seconds on, so the timer has still run only for
        // the time played, about 32 of its 3600 seconds.
        EXPECT_NEAR(timer->TimeStart, begun + jump, 2) << jump;
        EXPECT_NEAR(Time().GetTimeLeft(timer), 3600 - (::Time::Real() - madeAt), 2) << jump;
        // After a jump back this older timer can lie ahead of the clock, and such a timer begins
        // anew, so its start is checked only for the jump forward.
        if (jump > 0) {
            EXPECT_EQ(earlier->TimeStart, earlierStart) << "What began on the server's time stays where it was";
        }
        Stop();
    }
}

// A wait begun while the server is silent, in a game then closed for hours: the start that hears the server moves it
// by as far as the clock was off at its beginning, so the hours away count for it, where the boot clock can tell.
TEST_F(Clock, AWaitBegunBeforeTheServerCountsFromItsTrueBeginningInALaterStart) {
    // With 6 hours of wait and 5 away, a usable boot clock leaves about 1 hour at the second
    // start, and the timer ends 6 hours after it began. Otherwise the hours away do not count,
    // though the 20 seconds played before them do, and the end comes 6 + 5 = 11 hours after the
    // beginning.
    constexpr double hour = 3600, day = 24 * hour, wait = 6 * hour, away = 5 * hour;
    const struct {
        const char* name;
        double clockBehind; // how far the clock that goes on from the save is behind the server's
        std::function<void(TimerMaking&)> edit;
        double endsAfterItsBeginning;
    } cases[] = {
        {"on the same boot", hour, [](TimerMaking&) {}, wait},
        {"on the same boot, a clock ahead", -day, [](TimerMaking&) {}, wait},
        {"on another boot", hour, [](TimerMaking& making) { making.Boot = "another"; }, wait + away},
        {"from a save before the boot clock", hour, [](TimerMaking& making) { making = {.OffTheClock = true}; },
         wait + away},
        {"after the boot clock went back", hour, [](TimerMaking& making) { making.BootSeconds += day; }, wait + away},
    };
    for (const auto& [name, clockBehind, edit, endsAfterItsBeginning] : cases) {
        Services::SetMode(Service::Web, ServiceMode::Silent);
        PlainDocuments::Import("tests/saves/middle");
        // The game's clock goes on from the imported save's last stamp, so a device date set this
        // far from it makes that clock wrong by about as much.
        services.SetDate(SaveController::LoadPrefData<SaveData>(Constants::PrefsSaveKey)->LastSaveSynchronized +
                         clockBehind);
        Start();
        const double begun = Services::Clock().Now();
        // The record is changed before it is saved, so the next start reads it as if it came from
        // another boot, from a save without boot data, or from a later boot time than the present
        // one.
        edit(Time().CreateTimer(TypeTimer::StrangeChest, wait)->Making);
        Play(20);
        PlayerData::Save();
        Play(0.1);
        Stop();

        services.PassWhileClosed(away);
        Services::SetMode(Service::Web, ServiceMode::Ok);
        Start();
        ASSERT_TRUE(SynchronizedTime::IsTimeSynced()) << name;
        const auto timer = Time().GetTimer(TypeTimer::StrangeChest);
        EXPECT_NEAR(timer->TimeEnd - begun, endsAfterItsBeginning, 2) << name;
        EXPECT_GE(timer->TimeEnd - begun, wait - 1) << name << ": never sooner than its length after its beginning";
        // The mark is cleared in all the cases, even when the boot clock was no help, so the timer
        // is not taken for an uncorrected one again.
        EXPECT_FALSE(timer->Making.OffTheClock) << name;
        Stop();
    }
}

TEST_F(Clock, AHandlerMayRemoveItsTimerOrThrow) {
    Start();
    Time().TimerStatusChangedEvent.Add(Application(), [](const auto& timer) {
        // The timer leaves the list from within the event that reports it, and the throw comes
        // after that, so it is gone either way. The exception for the mission timer must not keep
        // the other two from being handled.
        Time().DestroyTimer(timer);
        if (timer->TypeTimer == TypeTimer::MissionTimer)
            throw std::runtime_error("meant to happen");
    });
    for (const TypeTimer type : {TypeTimer::MissionTimer, TypeTimer::MegaTapTimer, TypeTimer::StrangeChest})
        Time().CreateTimer(type, 1);
    Play(3);
    EXPECT_TRUE(Time().GetAllTimers().empty());
    EXPECT_EQ(Log::TakeFaultCount(), 1);
}

TEST_F(Clock, OfDoubledTimersTheEarliestOfTheLongestIsKept) {
    Start();
    Time().CreateTimer(TypeTimer::DoubleCoinsTimer, 50);
    const auto other = Time().CreateTimer(TypeTimer::MissionTimer, 5);
    const auto kept = Time().CreateTimer(TypeTimer::DoubleCoinsTimer, 300);
    // Only 0.05 seconds longer than the one before, so the two count as equally long and the
    // earlier wins.
    Time().CreateTimer(TypeTimer::DoubleCoinsTimer, 300.05);
    PlayerData::DataTimers().FixDoubleTimers();
    EXPECT_EQ(Time().GetAllTimers(), (std::vector{other, kept}));
}

TEST_F(Clock, EachCurrencyKeepsItsOwnDoubleCoinsTimer) {
    struct Made {
        TypeTimer type;
        std::vector<int> properties;
        double seconds;
    };
    const auto coins = [](TypeCoins currency) { return std::vector{static_cast<int>(currency)}; };
    constexpr TypeTimer x2 = TypeTimer::DoubleCoinsTimer;
    // A timer without a property counts for the Default coins, so in the third case the 600
    // seconds at index 0 beat the 60 at index 1. For mission timers the properties make no
    // difference: 1 and 2 compete, and the 300 seconds win.
    const struct {
        const char* name;
        std::vector<Made> timers;
        std::vector<int> kept; // indices into timers, in list order
    } cases[] = {
        {"two currencies", {{x2, coins(TypeCoins::Default), 50}, {x2, coins(TypeCoins::Ocean), 300}}, {0, 1}},
        {"one currency twice among others",
         {{x2, coins(TypeCoins::Bug), 50}, {x2, coins(TypeCoins::Ocean), 20}, {x2, coins(TypeCoins::Bug), 300}},
         {1, 2}},
        {"no property doubles the Default coins", {{x2, {}, 600}, {x2, coins(TypeCoins::Default), 60}}, {0}},
        {"no property beside another currency", {{x2, {}, 60}, {x2, coins(TypeCoins::Avian), 600}}, {0, 1}},
        {"other kinds still one of a type",
         {{TypeTimer::MissionTimer, {1}, 50}, {TypeTimer::MissionTimer, {2}, 300}, {x2, coins(TypeCoins::Bug), 5}},
         {1, 2}},
    };
    Start();
    for (const auto& [name, timers, kept] : cases) {
        for (const auto& timer : Time().GetAllTimers())
            Time().DestroyTimer(timer);
        std::vector<std::shared_ptr<TimerObject>> made;
        for (const Made& timer : timers)
            made.push_back(Time().CreateTimer(timer.type, timer.seconds, timer.properties));
        PlayerData::DataTimers().FixDoubleTimers();
        std::vector<int> left;
        // Timers are turned into positions in made. One that the test did not make would give
        // made.size(), which no case expects.
        for (const auto& timer : Time().GetAllTimers())
            left.push_back(static_cast<int>(std::ranges::find(made, timer) - made.begin()));
        EXPECT_EQ(left, kept) << name;
    }
}

TEST_F(Clock, BeforeItExistsNoTimerIsMade) {
    EXPECT_EQ(Time().CreateTimer(TypeTimer::MissionTimer, 5), nullptr);
    // Until the game starts, the clock reads the greatest double and not 0, so a moment compared
    // with it counts as past.
    EXPECT_EQ(Now(), std::numeric_limits<double>::max());
}

// The device ran a year ahead at the last start, and every moment of the save was stamped then. The clock is put right:
// each moment begins anew at the clock, and each timer keeps its length.
TEST_F(Clock, EveryMomentOfTheSaveThatTheClockIsBehindBeginsAnewAtIt) {
    constexpr double year = 365 * 86400.0, wait = 3600;
    PlainDocuments::Import("tests/saves/middle");
    SaveData save = SaveController::LoadPrefData<SaveData>(Constants::PrefsSaveKey).value();
    ExperimentData experiments;
    // Binds the table of moments to these local copies, so the loop can stamp them before the game
    // runs.
    Documents stored{save, experiments.NewCurrencySinksModel, experiments.TransferRouletteModel,
                     experiments.MonetizationRebalanceModel, experiments.NewYearFeaturesModel};
    const double ahead = Services::Clock().Now() + year;
    for (const auto& moment : moments)
        moment.moment(stored) = ahead;
    auto timer = std::make_shared<TimerObject>();
    timer->Initialize(TypeTimer::StrangeChest, ahead, ahead + wait, {});
    save.TimersData.Timers = {timer};
    SaveController::SavePrefData(Constants::PrefsSaveKey, save);
    SaveController::SavePrefData(Constants::PrefsExperimentDataSaveKey, experiments);

    Start();
    Documents loaded = Loaded();
    for (const auto& moment : moments) {
        EXPECT_LE(moment.moment(loaded), Now()) << moment.name;
        // The lower bound catches a moment reset to 0 or thrown far back, which the check above
        // alone would let pass.
        EXPECT_GT(moment.moment(loaded), Now() - 10) << moment.name;
    }
    const auto running = Time().GetTimer(TypeTimer::StrangeChest);
    EXPECT_NEAR(running->TimeStart, Now(), 10);
    EXPECT_EQ(running->GetFullTime(), wait);
}

// On the boot of the last save the boot clock tells how far the clock went back, and on again: waits that had just
// begun when the device was set back a day and then put right have run only as long as that took, so no video, wheel,
// boost or capsule comes again early, and none waits longer.
TEST_F(Clock, OnOneBootAClockSetBackAndPutRightMovesNoWaitOn) {
    constexpr double day = 86400, since = 100;
    Start("middle");
    Play(2);
    ASSERT_TRUE(SynchronizedTime::IsTimeSynced());
    Documents loaded = Loaded();
    for (const auto& moment : moments) {
        if (moment.kind == Kind::Wait || moment.kind == Kind::Maker)
            moment.moment(loaded) = Now() - since;
    }
    PlayerData::Save();
    const double saved = ::Time::Real();

    // The jumps follow each other: the first sets the date back a day and the second, from there,
    // puts it right again.
    for (const double jump : {-day, day}) {
        services.SetDate(Now() + jump);
        // Going to the background drops the synchronized state, so on its return the game asks for
        // the time and meets the new date.
        Engine::EnterBackground();
        Engine::LeaveBackground(60);
        Play(2);
        ASSERT_TRUE(SynchronizedTime::IsTimeSynced());
        for (const auto& moment : moments) {
            if (moment.kind == Kind::Wait || moment.kind == Kind::Maker) {
                // The age is the 100 seconds given above plus the time passed since the save. A
                // jump taken at face value would be off by 86400 against a tolerance of 5.
                EXPECT_NEAR(Now() - moment.moment(loaded), since + ::Time::Real() - saved, 5)
                    << moment.name << " after a jump of " << jump;
            }
        }
    }
}

// Back on the machine's boot hours after the last save, without the web: the clock goes on from the save, and a video,
// a spin or a boost had then is stamped on it. The answer that comes later brings the hours that the game was closed,
// which were over before any of them: each wait counts from when it truly began, and none comes round again early.
// What comes by itself in time, as capsules, still comes for those hours, as on a start with the web.
TEST_F(Clock, AWaitBegunBeforeTheServerAnswersCountsFromItsTrueBeginning) {
    constexpr double away = 5 * 3600;
    Start("middle");
    Play(2);
    ASSERT_TRUE(SynchronizedTime::IsTimeSynced());
    PlayerData::Save();
    Play(0.1);
    Stop();

    services.PassWhileClosed(away);
    Services::SetMode(Service::Web, ServiceMode::Silent);
    Start();
    ASSERT_FALSE(SynchronizedTime::IsTimeSynced());
    Play(1.5);
    Documents loaded = Loaded();
    for (const auto& moment : moments) {
        // Stamped on a clock that does not know of the hours away, so the stamps lie about 5 hours
        // before the server's time.
        if (moment.kind == Kind::Wait || moment.kind == Kind::Maker)
            moment.moment(loaded) = Now();
    }
    const double begun = ::Time::Real();
    Play(20);
    Services::SetMode(Service::Web, ServiceMode::Ok);
    Play(12);
    ASSERT_TRUE(SynchronizedTime::IsTimeSynced());
    for (const auto& moment : moments) {
        if (moment.kind == Kind::Wait) {
            // Had the stamps been left alone, the waits would look 5 hours older; corrected, they
            // are as old as the 32 seconds played since.
            EXPECT_NEAR(Now() - moment.moment(loaded), ::Time::Real() - begun, 3) << moment.name;
        } else if (moment.kind == Kind::Maker) {
            EXPECT_GT(Now() - moment.moment(loaded), away) << moment.name << " comes for the time away";
        }
    }
    EXPECT_GT(Now() - PlayerData::GetSyncTimeOfLastSave(), away) << "The time away is still there to be paid";
}
