/*
 * Runs coroutines across frames. Start lists a routine and takes its first step; each Wait it
 * reaches stores a phase and a condition in its RunningRoutine, and Run asks that condition in
 * later passes of the phase. A routine awaited by another becomes `innermost` and is resumed in
 * its caller's place until it ends. Stopped and ownerless routines are no longer resumed, and
 * leave the list at the end of a frame.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <vector>

// A started routine, with the chain of routines that it is in the middle of.
struct RunningRoutine {
    RunningRoutine(const Owner* owner, Routine started)
        : owner(owner), root(std::move(started)), innermost(root.frame) {
        innermost.promise().running = this;
    }

    bool IsRunning() const { return !over && owner.IsAlive(); }

    // Runs to the next wait, into and out of the routines that are called on the way.
    void Resume() {
        // Empty until a Wait fills it, which is how the loop knows to stop. When a routine awaits
        // another instead, it stays empty and the next turn starts the inner one.
        isOver = nullptr;
        while (IsRunning() && !isOver) {
            const Routine::Frame frame = innermost;
            frame.resume();
            if (!frame.done())
                continue;
            // The finished frame is still there, as it suspends at its end. Resuming the caller
            // runs await_resume, which throws the inner routine's error into it; the root has no
            // caller, so its error is thrown from here to ResumeIfDue.
            innermost = frame.promise().caller;
            over = over || !innermost;
            if (!innermost)
                root.await_resume();
        }
    }

    Life owner;
    // Must stay declared before `innermost`, which is initialised from its frame.
    Routine root;
    Routine::Frame innermost;
    bool over = false;

    RoutinePhase phase = RoutinePhase::Update;
    int64_t waitingSinceFrame = 0;
    std::function<bool()> isOver;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> routines;

void ResumeIfDue(RunningRoutine& routine) {
    try {
        // No condition means that the routine has not begun. A condition that throws ends the
        // routine too.
        if (!routine.isOver || routine.isOver())
            routine.Resume();
    } catch (const std::exception& error) {
        routine.over = true;
        Log::Fault("{}", error.what());
    }
}

bool Always() {
    return true;
}

// Frame times are floats; without this, sixty frames of a sixtieth may fall short of a second.
constexpr double timeSlack = 1e-6;

} // namespace

void Routine::await_suspend(Frame caller) {
    promise_type& promise = frame.promise();
    promise.caller = caller;
    promise.running = caller.promise().running;
    // Control now returns to the loop in Resume, which resumes this frame, so long chains of calls
    // do not deepen the stack.
    promise.running->innermost = frame;
}

void Routine::await_resume() const {
    if (frame.promise().error)
        std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    running.phase = phase;
    running.waitingSinceFrame = Time::Frame();
    running.isOver = std::move(isOver);
}

Wait NextFrame() {
    return {RoutinePhase::Update, Always};
}

Wait Seconds(double gameSeconds) {
    // The end is fixed when Seconds is called, not when the wait is awaited.
    return {RoutinePhase::Update, [end = Time::Now() + gameSeconds - timeSlack] { return Time::Now() >= end; }};
}

Wait RealSeconds(double seconds) {
    return {RoutinePhase::Update, [end = Time::Real() + seconds - timeSlack] { return Time::Real() >= end; }};
}

Wait FixedStep() {
    return {RoutinePhase::FixedStep, [step = Time::FixedSteps()] { return Time::FixedSteps() > step; }};
}

Wait EndOfFrame() {
    return {RoutinePhase::EndOfFrame, Always};
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock())
        routine->over = true;
}

Wait RoutineHandle::operator co_await() const {
    // The handle is weak, so waiting keeps nothing alive, and an empty handle counts as ended.
    return {RoutinePhase::Update, [handle = *this] { return !handle.IsRunning(); }};
}

RoutineHandle Routines::Start(const Owner* owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    routines.push_back(running);
    ResumeIfDue(*running);
    return RoutineHandle(running);
}

void Routines::StopAll(const Owner* owner) {
    // Only marks them, since a routine may call this while Run is going through the list.
    for (const auto& routine : routines)
        routine->over = routine->over || routine->owner.Is(owner);
}

void Routines::Run(RoutinePhase phase) {
    // Routines started on the way have had their first step, and wait for the next pass.
    for (size_t index = 0, count = routines.size(); index < count; ++index) {
        // Refers to the routine itself, which stays in place when a start on the way makes the
        // list grow.
        RunningRoutine& routine = *routines[index];
        // NextFrame awaited in a fixed step of frame 7 is passed over by that frame's Update and
        // goes on in frame 8.
        const bool tooSoon = phase == RoutinePhase::Update && routine.waitingSinceFrame == Time::Frame();
        if (routine.phase == phase && routine.IsRunning() && !tooSoon)
            ResumeIfDue(routine);
    }
    if (phase == RoutinePhase::EndOfFrame)
        std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void Routines::Clear() {
    routines.clear();
}
