#include "player_data/clock/time_controller.h"

#include "engine/core/log.h"
#include "platform/device/boot_clock.h"
#include "platform/services.h"
#include "player_data/clock/clock_stamps.h"
#include "player_data/clock/player_timers_data_wrapper.h"
#include "player_data/player_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The server tells whole seconds, the clock ticks whole seconds, and the boot clock drifts a little from both: no timer
// moves for that. More is a clock set wrong or right, even one set back in small steps that add up to an hour.
constexpr double secondsThatAClockMayDrift = 5;

// Stands in while there is no real service: it keeps no timer, and none ever runs out.
class DummyTimeController final : public ITimeController {
public:
    double GetCurrentTime() const override { return never; }
    double GetCurrentInterpolatedTime() const override { return 0; }
    void HardSetSyncTime(double) override {}

    bool AddTimer(std::shared_ptr<TimerObject>) override { return false; }
    void DestroyTimer(const std::shared_ptr<TimerObject>&) override {}
    std::shared_ptr<TimerObject> GetTimer(TypeTimer) const override { return nullptr; }
    std::vector<std::shared_ptr<TimerObject>> GetAllTimers() const override { return {}; }
    double GetTimeLeft(const std::shared_ptr<TimerObject>&, double) const override { return never; }

private:
    static constexpr double never = std::numeric_limits<double>::max();
};

// How far to move a timer begun off the clock, now that the server's time is known and the clock jumps so far to it.
// By as far as the clock was off when the timer was begun: the server's time less the real time since, on the boot
// clock, is the true moment of the making. Without a reading of this boot, or with one that the boot clock has gone
// back past, that moment is unknown, and the whole jump stands instead: the clock was off by no more than that,
// having gone on from the save, so the wait is never cut short. Only the time spent away may then be added to it.
double SecondsToMove(const TimerMaking& making, double serverTime, double jump) {
    const std::optional<double> secondsSince = Services::Boot().SecondsSince(making.Boot, making.BootSeconds);
    if (!secondsSince || !std::isfinite(making.ClockTime))
        return jump;
    return serverTime - *secondsSince - making.ClockTime;
}

std::unique_ptr<ITimeController> instance;
bool isInit = false;

} // namespace

ITimeController& TimeController::Instance() {
    if (!instance)
        instance = std::make_unique<DummyTimeController>();
    return *instance;
}

bool TimeController::IsInit() {
    return isInit;
}

void TimeController::Init() {
    if (std::exchange(isInit, true))
        return;
    Log::Info("LOADING: Creating TimeController");
    instance.reset(new TimeController);
}

void TimeController::Destroy() {
    instance.reset();
    isInit = false;
}

void TimeController::Save() {
    if (PlayerData::IsInited())
        PlayerData::DataTimers().SetSaveTime(Instance().GetCurrentTime());
}

TimeController::TimeController() {
    syncTime.JumpEvent.Add(this, &TimeController::MoveTimersMadeOffTheClock);
    syncTime.SetEvent.Add(this, &TimeController::BeginAnewWhatTheClockIsBehind);
    Routines::Start(this, CheckEveryFrame());
}

bool TimeController::AddTimer(std::shared_ptr<TimerObject> timer) {
    timer->Making = {};
    if (!SynchronizedTime::IsTimeSynced()) {
        const BootClock& bootClock = Services::Boot();
        timer->Making = {.OffTheClock = true,
                         .Boot = bootClock.Boot(),
                         .BootSeconds = bootClock.Now(),
                         .ClockTime = GetCurrentTime()};
    }
    PlayerData::DataTimers().AddTimer(std::move(timer));
    return true;
}

// A timer begun on a clock that had not yet heard from the server moves when the answer comes, by as far as the clock
// was off when the timer was begun: a wait lasts as long as it was meant to from the true moment it began, however late
// the answer and whichever way it moves the clock. The mark is saved, so a game quit before the answer moves its timers
// at the first answer of a later start, and the time that the game then stayed closed counts for the wait.
void TimeController::MoveTimersMadeOffTheClock(double jump) {
    if (!PlayerData::IsInited())
        return;
    const double serverTime = GetCurrentTime() + jump;
    const double held = HoldToTheTimeThatPassed(serverTime);
    // So do the waits begun meanwhile, by as far as the clock was off, which it has been since it went on alone.
    ClockStamps::MoveWaitsBegunSince(syncTime.WithoutTheServerSince() + held, jump - held);
    for (const std::shared_ptr<TimerObject>& timer : GetAllTimers()) {
        if (!timer->Making.OffTheClock)
            continue;
        timer->Move(SecondsToMove(timer->Making, serverTime, jump));
        timer->Making = {};
    }
}

// An answer further from the last save, or nearer to it, than the machine's boot clock has run since is a clock that
// runs ahead or behind, or one that did and is put right: either way the timers and the waits of the save have run only
// as long as the boot clock says. What was paid for is neither used up by a clock that runs ahead for a start, nor made
// longer by one set back and put right, however often; and no wait is had twice. Without a reading of this boot nobody
// can tell, and what the clock is behind begins anew (ClockStamps). Gives how far they moved.
double TimeController::HoldToTheTimeThatPassed(double serverTime) {
    const std::optional<double> passed = PlayerData::BootSecondsSinceLastSave();
    if (!passed)
        return 0;
    const double ahead = serverTime - PlayerData::GetSyncTimeOfLastSave() - *passed;
    if (!(std::abs(ahead) > secondsThatAClockMayDrift))
        return 0;
    Log::Warning("The clock is {} s off the time that passed since the last save: the timers and waits move with it",
                 ahead);
    ClockStamps::MoveAll(ahead);
    return ahead;
}

// Only a setting can put the clock behind a moment of the save, and each brings them all up to it before anyone reads
// the clock again.
void TimeController::BeginAnewWhatTheClockIsBehind() {
    ClockStamps::BeginAnewAll(GetCurrentTime());
}

void TimeController::DestroyTimer(const std::shared_ptr<TimerObject>& timer) {
    PlayerData::DataTimers().RemoveTimer(timer);
}

std::shared_ptr<TimerObject> TimeController::GetTimer(TypeTimer typeTimer) const {
    return PlayerData::DataTimers().GetTimer(typeTimer);
}

std::vector<std::shared_ptr<TimerObject>> TimeController::GetAllTimers() const {
    return PlayerData::DataTimers().GetAllTimer();
}

double TimeController::GetTimeLeft(const std::shared_ptr<TimerObject>& timer, double currentMomentTime) const {
    if (!timer)
        throw std::logic_error("Asked for the time left of a timer that does not exist");
    return timer->GetTimeLeft(currentMomentTime);
}

Routine TimeController::CheckEveryFrame() {
    while (true) {
        co_await NextFrame();
        // A handler that throws costs the rest of this frame's check, and not all those to come.
        if (PlayerData::IsInited())
            Guarded([this] { CheckTimers(); });
    }
}

void TimeController::CheckTimers() {
    // By index, because handlers add and remove timers.
    for (int index = 0; const auto timer = PlayerData::DataTimers().GetTimer(index); ++index) {
        if (timer->IsDone() || timer->IsPause())
            continue;
        const double now = GetCurrentTime();
        // Whatever has put a timer ahead of the clock since the clock was last set.
        ClockStamps::BeginAnew(*timer, now);
        if (timer->TimeEnd < now) {
            timer->Stop(now);
            TimerStatusChangedEvent.Raise(timer);
        }
    }
    OnUpdateEvent.Raise();
}
