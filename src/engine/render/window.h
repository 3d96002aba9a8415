#pragma once

#include "engine/assets/sprite.h"

// The desktop window that the game is played in. While it is minimised or hidden, the game is in the background.
class Window {
public:
    // Opens it, smaller if the desktop is, and plays sixty frames a second until it is closed, the process is asked to
    // end or Engine::Quit is called; then shuts the engine down. Throws where there is no display.
    static void Run(const std::string& title, Vec2 size, const Sprite& icon);

    // Holds back SIGINT and SIGTERM on this thread, and on the threads it starts, until Run has opened the window,
    // which answers them as it does a click on its close button. Called first thing, a request to end that comes while
    // the game is still starting ends it in order too, instead of killing it.
    static void HoldEndingSignals();
    // Lets them through again, where Run is not to come.
    static void ReleaseEndingSignals();

    // A machine falls asleep without warning, so the game goes to the background only on waking. While it does, this
    // is how many seconds late that is, for the calendar to take off; otherwise it is 0.
    static double SecondsOverslept();
};
