/*
 * Runs the game one frame at a time, in a fixed order over shared static state: the clocks move
 * first, then the scene, input, routines and tweens act on them, and destruction comes last.
 * Entering and leaving the background, shutting down and resetting work between frames on the same
 * flags and clocks.
 */
#include "engine/engine.h"

#include "engine/core/answer_queue.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/run_statics.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/screens.h"
#include "engine/text/font.h"
#include "engine/tween/tween.h"

namespace {

// After a longer hitch the game slows down rather than jumps.
constexpr double longestFrame = 1.0 / 3;

std::vector<Callback<>> deferred;
bool inBackground = false;
bool wantsToQuit = false;

} // namespace

void Engine::Step(double seconds, const std::function<void()>& draw) {
    // A hitch of 2 seconds at scale 1 moves real time by 2, but game time and both deltas by a
    // third.
    const double played = std::min(seconds, longestFrame);
    ++Time::frame;
    Time::real += seconds;
    Time::now += played * Time::scale;
    Time::realDelta = static_cast<float>(played);
    Time::delta = static_cast<float>(played * Time::scale);

    // The list is emptied before it is run, so a callback that defers another puts it off to the
    // next frame.
    for (const Callback<>& callback : std::exchange(deferred, {}))
        Guarded(callback);
    Screens::Advance();
    Scene::StartComponents();
    Input::Dispatch();

    // Catches up with game time in whole steps: at 0.05 seconds two are due, and the third waits
    // for 0.06. The small margin keeps a rounding error from putting a due step off by a frame.
    while (static_cast<double>(Time::fixedSteps + 1) <= Time::now * Time::stepsPerSecond + 1e-6) {
        ++Time::fixedSteps;
        Time::inFixedStep = true;
        Scene::Run(FrameHook::FixedUpdate);
        Routines::Run(RoutinePhase::FixedStep);
        Time::inFixedStep = false;
    }

    Scene::Run(FrameHook::Update);
    // Work done beside the game is answered here and nowhere else, just before the routines that may wait for it.
    AnswerQueue::Run();
    Routines::Run(RoutinePhase::Update);
    Tweens::Update();
    Scene::Run(FrameHook::LateUpdate);
    Scene::Arrange();
    if (draw)
        Guarded(draw);
    Routines::Run(RoutinePhase::EndOfFrame);
    Scene::DestroyDoomed();
}

void Engine::Defer(Callback<> callback) {
    deferred.push_back(std::move(callback));
}

void Engine::EnterBackground() {
    if (std::exchange(inBackground, true))
        return;
    Input::ReleaseAll();
    Scene::SendFocus(false);
    Scene::SendPause(true);
    Guarded([] { BackgroundEvent.Raise(true); });
}

void Engine::LeaveBackground(double secondsAway) {
    if (!std::exchange(inBackground, false))
        return;
    // The clocks move before anyone is told, so listeners already see the time away in Real, while
    // InForeground stays as it was.
    Time::real += secondsAway;
    Time::away += secondsAway;
    Guarded([] { BackgroundEvent.Raise(false); });
    Scene::SendPause(false);
    Scene::SendFocus(true);
}

bool Engine::IsInBackground() {
    return inBackground;
}

void Engine::Quit() {
    wantsToQuit = true;
}

bool Engine::WantsToQuit() {
    return wantsToQuit;
}

void Engine::Reset() {
    Shutdown();
    Screens::Clear();
    // Only after Shutdown, which itself enters the background and sets the flag.
    inBackground = wantsToQuit = false;
    Time::now = Time::real = Time::away = 0;
    Time::delta = Time::realDelta = 0;
    Time::scale = 1;
    Time::fixedSteps = Time::frame = 0;
    Display::FitInto(Display::referenceSize);
    Camera::position = Vec2(0);
    Font::ForgetDrawnLetters();
    Input::Forget();
}
FORGOTTEN_WITH_THE_RUN(Engine::Reset, RunStatics::Stage::Engine);

void Engine::Shutdown() {
    // Does nothing if the game is there already, so focus loss and pause are not sent twice.
    EnterBackground();
    Scene::SendQuit();
    Scene::Clear();
    Routines::Clear();
    AnswerQueue::Clear();
    Tweens::Clear();
    deferred.clear();
}
