#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "player_data/clock/synchronized_time.h"
#include "player_data/clock/timer_object.h"

#include <memory>
#include <vector>

// The game's time, in server seconds, and the saved timers that run on it. Reached as TimeController::Instance().
class ITimeController {
public:
    virtual ~ITimeController() = default;

    // The current time moves in whole seconds; the interpolated one also between them.
    virtual double GetCurrentTime() const = 0;
    virtual double GetCurrentInterpolatedTime() const = 0;
    virtual void HardSetSyncTime(double time) = 0;

    // Starts a timer now, and saves it beside any other of its type.
    template <class T = TimerObject>
    std::shared_ptr<T> CreateTimer(TypeTimer typeTimer, double duration, std::vector<int> args = {}) {
        auto timer = std::make_shared<T>();
        timer->Initialize(typeTimer, GetCurrentTime(), GetCurrentTime() + duration, std::move(args));
        return AddTimer(timer) ? timer : nullptr;
    }
    // False when there is no list to keep it in.
    virtual bool AddTimer(std::shared_ptr<TimerObject> timer) = 0;
    // A timer that has finished stays in the list until its owner destroys or restarts it.
    virtual void DestroyTimer(const std::shared_ptr<TimerObject>& timer) = 0;

    // The first timer of a type, or null.
    virtual std::shared_ptr<TimerObject> GetTimer(TypeTimer typeTimer) const = 0;
    virtual std::vector<std::shared_ptr<TimerObject>> GetAllTimers() const = 0;

    // Negative when the timer is overdue.
    double GetTimeLeft(const std::shared_ptr<TimerObject>& timer) const { return GetTimeLeft(timer, GetCurrentTime()); }
    virtual double GetTimeLeft(const std::shared_ptr<TimerObject>& timer, double currentMomentTime) const = 0;

    // A timer has run out.
    Event<std::shared_ptr<TimerObject>> TimerStatusChangedEvent;
    // Every frame once the player's data is ready, after the timers were checked.
    Event<> OnUpdateEvent;
};

// The real time service. It lives across screens, and finishes the timers whose end has passed.
class TimeController final : public ITimeController, public Owner {
public:
    // Before Init this is a service that does nothing, and whose subscribers are not carried over.
    static ITimeController& Instance();
    static bool IsInit();

    static void Init();
    static void Destroy();
    // Notes the time of a save in the timers' record.
    static void Save();

    double GetCurrentTime() const override { return syncTime.CurrentTime(); }
    double GetCurrentInterpolatedTime() const override { return syncTime.InterpolatedCurrentTime(); }
    void HardSetSyncTime(double time) override { syncTime.SetSynchTime(time); }

    bool AddTimer(std::shared_ptr<TimerObject> timer) override;
    void DestroyTimer(const std::shared_ptr<TimerObject>& timer) override;
    std::shared_ptr<TimerObject> GetTimer(TypeTimer typeTimer) const override;
    std::vector<std::shared_ptr<TimerObject>> GetAllTimers() const override;
    using ITimeController::GetTimeLeft;
    double GetTimeLeft(const std::shared_ptr<TimerObject>& timer, double currentMomentTime) const override;

private:
    TimeController();

    Routine CheckEveryFrame();
    void CheckTimers();
    void MoveTimersMadeOffTheClock(double jump);
    double HoldToTheTimeThatPassed(double serverTime);
    void BeginAnewWhatTheClockIsBehind();

    SynchronizedTime syncTime;
};
