#pragma once

#include "engine/core/event.h"

// The frame loop's body. The window calls it sixty times a second, and tests as fast as they like.
class Engine {
public:
    // One frame: the answers of work done beside the game; input; fixed steps; update, routines and tweens; late
    // update; `draw`; end-of-frame waits; destruction.
    static void Step(double seconds, const std::function<void()>& draw = nullptr);

    // Runs a callback at the start of the next frame.
    static void Defer(Callback<> callback);

    // No frames run in the background. Components hear of it through OnFocus and OnPause, others through the event.
    static void EnterBackground();
    static void LeaveBackground(double secondsAway);
    static bool IsInBackground();
    static inline Event<bool> BackgroundEvent;

    // Asks whoever runs the loop to end it after this frame.
    static void Quit();
    static bool WantsToQuit();

    // Ends the run: focus is lost, the game is paused and told that it quits, and every node is destroyed.
    static void Shutdown();
    // Shuts down, and leaves the engine as a new run of the program finds it: no screen, in the foreground, its clocks
    // at 0, the display as large as layouts are made for, no letter drawn, no finger down. For tests, which play many
    // runs in one process.
    static void Reset();
};
