#include "player_data/clock/time_controller.h"

#include "engine/core/log.h"
#include "player_data/clock/player_timers_data_wrapper.h"
#include "player_data/player_data.h"

#include <algorithm>
#include <limits>

namespace {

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
    Routines::Start(this, CheckEveryFrame());
}

bool TimeController::AddTimer(std::shared_ptr<TimerObject> timer) {
    timer->MadeOffTheClock = !SynchronizedTime::IsTimeSynced();
    PlayerData::DataTimers().AddTimer(std::move(timer));
    return true;
}

// A timer begun on a clock that had not yet heard from the server moves with the clock when the answer comes: a wait
// lasts as long as it was meant to, however late the answer and whichever way it moves the clock. The mark is saved,
// so a game quit before the answer moves its timers at the first answer of a later start.
void TimeController::MoveTimersMadeOffTheClock(double seconds) {
    if (!PlayerData::IsInited())
        return;
    for (const std::shared_ptr<TimerObject>& timer : GetAllTimers()) {
        if (std::exchange(timer->MadeOffTheClock, false))
            timer->Move(seconds);
    }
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
        // The clock is behind the moment that the timer began: the device's clock went back, or the save came from a
        // machine whose clock is slow. What was paid for is not cut short for it: the timer begins anew, as long.
        if (timer->TimeStart > now)
            timer->Move(now - timer->TimeStart);
        if (timer->TimeEnd < now) {
            timer->Stop(now);
            TimerStatusChangedEvent.Raise(timer);
        }
    }
    OnUpdateEvent.Raise();
}
