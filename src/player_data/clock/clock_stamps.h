#pragma once

#include <functional>

class TimerObject;

// The moments that the player's documents keep, in server seconds: when the last save was made, a capsule came, a
// bubble was used, a spin or a video was had, a wait began. The timers are among them, by their start.
//
// One rule holds for every one of them. A clock found behind a moment has gone back: a device that ran ahead was put
// right, a server answered once from the future, or the save came from a machine whose clock is fast. How long the
// player was away is not known then, so the moment begins anew at the clock. The time in between is paid nothing, and
// play and payment go on from there: every later absence is paid as usual, and what was paid up to the moment is not
// paid again. A timer keeps its length, so what was paid for is not cut short.
//
// Between its settings the clock only ticks on, so it falls behind a moment only when it is set: from the last save at
// the start, by the server's answer, or by hand. Each setting brings every moment here.
class ClockStamps {
public:
    // The rule. A moment of 0 or less stands for never, and stays so.
    static void BeginAnew(double& moment, double now);
    // A timer that runs begins anew as long. A paused one is moved when it goes on, and one that is done waits for its
    // owner to restart it.
    static void BeginAnew(TimerObject& timer, double now);

    // Every moment and every timer of the documents that are loaded.
    static void BeginAnewAll(double now);

private:
    static void ForEachMoment(const std::function<void(double& moment)>& visit);
};
