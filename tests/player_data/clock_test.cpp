#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "player_data/clock/player_timers_data_wrapper.h"
#include "player_data/clock/time_controller.h"
#include "player_data/records/save_data.h"
#include "support/player_fixture.h"
#include "support/test_owner.h"

namespace {

class Clock : public PlayerFixture {
protected:
    static ITimeController& Time() { return TimeController::Instance(); }
    static double Now() { return Time().GetCurrentTime(); }
};

} // namespace

TEST_F(Clock, WithoutTheServerItCountsOnFromTheLastSaveAndKeepsAsking) {
    Services::SetMode(Service::Web, ServiceMode::Silent);
    Start("middle");
    const double lastSave = PlayerData::GetSyncTimeOfLastSave();
    Play(100.3);
    EXPECT_EQ(Now(), lastSave + 100);
    EXPECT_FALSE(SynchronizedTime::IsTimeSynced());

    constexpr double year2040 = 2208988800;
    services.SetDate(year2040);
    Services::SetMode(Service::Web, ServiceMode::Ok);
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
    EXPECT_TRUE(SynchronizedTime::ClaimNewSession());
    Engine::EnterBackground();
    EXPECT_FALSE(SynchronizedTime::IsTimeSynced());
    Engine::LeaveBackground(3600);
    EXPECT_NEAR(Now(), start + 5, 1);

    Play(0.5);
    EXPECT_NEAR(Now(), start + 3605, 1);
    EXPECT_TRUE(SynchronizedTime::ClaimNewSession());
    EXPECT_FALSE(SynchronizedTime::ClaimNewSession());
    PlayerData::Save();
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
    paused->SetPause(true, start + 4);
    future->Restart(start + 1000);

    Time().HardSetSyncTime(start + 60);
    Play(0.1);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(future->TimeStart, start + 60) << "A timer that the clock is behind begins anew";
    EXPECT_EQ(future->GetFullTime(), 100);
    EXPECT_FLOAT_EQ(paused->GetProgress(Now()), 0.4f);

    Time().HardSetSyncTime(start + 500);
    paused->SetPause(false, Now());
    Play(0.1);
    EXPECT_EQ(finished, (std::vector{TypeTimer::MissionTimer, TypeTimer::StrangeChest}));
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
        const double madeAt = ::Time::Real();
        Play(20);
        services.SetDate(Now() + jump);
        Services::SetMode(Service::Web, ServiceMode::Ok);
        Play(12);
        ASSERT_TRUE(SynchronizedTime::IsTimeSynced());
        EXPECT_FALSE(timer->IsDone()) << jump;
        EXPECT_NEAR(timer->TimeStart, begun + jump, 2) << jump;
        EXPECT_NEAR(Time().GetTimeLeft(timer), 3600 - (::Time::Real() - madeAt), 2) << jump;
        if (jump > 0) {
            EXPECT_EQ(earlier->TimeStart, earlierStart) << "What began on the server's time stays where it was";
        }
        Stop();
    }
}

TEST_F(Clock, AHandlerMayRemoveItsTimerOrThrow) {
    Start();
    Time().TimerStatusChangedEvent.Add(Application(), [](const auto& timer) {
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
    Time().CreateTimer(TypeTimer::DoubleCoinsTimer, 300.05);
    PlayerData::DataTimers().FixDoubleTimers();
    EXPECT_EQ(Time().GetAllTimers(), (std::vector{other, kept}));
}

TEST_F(Clock, BeforeItExistsNoTimerIsMade) {
    EXPECT_EQ(Time().CreateTimer(TypeTimer::MissionTimer, 5), nullptr);
    EXPECT_EQ(Now(), std::numeric_limits<double>::max());
}
