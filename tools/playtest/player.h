#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

#include <functional>
#include <stdexcept>

// The game has ended itself, as it does from the quit dialog or after a restore.
struct GameHasQuit : std::runtime_error {
    GameHasQuit() : std::runtime_error("the game has quit") {}
};

// A player's hands and patience. Each of these plays the frames that it takes, and throws on a fault or GameHasQuit.
// Points are screen pixels, y up.
namespace Player {

void Wait(double seconds);
// Whether the condition came true in time.
bool WaitUntil(const std::function<bool()>& condition, double longestSeconds);
void GoAway(double seconds);
// Sets the device's clock so many seconds on, or back when negative. The game hears of it when it next asks the
// server, which tells the device's time.
void SetClockOn(double seconds);
// How far this process has set the clock.
double ClockSetOn();

void Tap(Vec2 point);
void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
// Two fingers about the middle of the screen, ending this many times as far apart as they began.
void Pinch(float factor);
void TurnWheel(Vec2 point, float notches);
// Scrolls the list that the node is in. False when that does not bring it into view.
bool ScrollTo(Ref<Node> node);
void PressBack();
void Type(const std::string& text);

void ThrowIfFaulted();

} // namespace Player
