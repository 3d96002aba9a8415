#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"

// The desktop window that the game is played in.
class Window {
public:
    // Opens it, smaller if the desktop is, and plays sixty frames a second until it is closed, the process is asked to
    // end or Engine::Quit is called; then shuts the engine down. Throws where there is no display.
    static void Run(const std::string& title, Vec2 size, const Sprite& icon);

    // Raised about once a second while the window is minimised or hidden, when no frames run.
    static inline Event<> BackgroundTickEvent;

    // A machine falls asleep without warning, so the game goes to the background only on waking. While it does, this
    // is how many seconds late that is, for the calendar to take off; otherwise it is 0.
    static double SecondsOverslept();
};
