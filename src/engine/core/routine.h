#pragma once

#include "engine/core/owner.h"
#include "engine/core/request.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

struct RunningRoutine;

// Where in a frame routines go on.
enum class RoutinePhase { FixedStep, Update, EndOfFrame };

// Work that waits across frames. Write one as a member or free function that takes its arguments by value, never as
// a capturing lambda, and hand it to StartRoutine; or `co_await` it from another, which then runs it as its own part.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RunningRoutine;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// What a routine can wait for. Made by the functions below.
class [[nodiscard]] Wait {
public:
    Wait(RoutinePhase phase, std::function<bool()> isOver) : phase(phase), isOver(std::move(isOver)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    RoutinePhase phase;
    std::function<bool()> isOver;
};

// None of these ends before the next frame, except the two that name a moment still to come in this one.
Wait NextFrame();
Wait Seconds(double gameSeconds);
Wait RealSeconds(double seconds);
Wait FixedStep();
Wait EndOfFrame();

// Asks once a frame. The condition captures `this` or references only: g++ 12 mishandles other temporaries here.
template <class F>
Wait Until(F condition) {
    static_assert(std::is_trivially_copyable_v<F>, "Capture by reference");
    return {RoutinePhase::Update, condition};
}

template <class T>
class RequestWait {
public:
    explicit RequestWait(Request<T> request) : request(std::move(request)) {}

    bool await_ready() const { return request.IsDone(); }
    void await_suspend(Routine::Frame frame) {
        Until([this] { return request.IsDone(); }).await_suspend(frame);
    }
    T await_resume() const { return request.Result(); }

private:
    Request<T> request;
};

template <class T>
RequestWait<T> operator co_await(const Request<T>& request) {
    return RequestWait<T>(request);
}

// A routine that was started. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait, and no further.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

// Routines of any owner. Components have StartRoutine and StopRoutines of their own.
namespace Routines {

// Runs the routine up to its first wait, at once. It ends with its owner.
RoutineHandle Start(const Owner* owner, Routine routine);
void StopAll(const Owner* owner);

// For the frame loop.
void Run(RoutinePhase phase);
void Clear();

} // namespace Routines
