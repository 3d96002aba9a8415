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
//
// On the boot of the last save the machine's boot clock tells how long ago it truly was, and so how far an answer has
// put the clock wrong, or right: then the moments are moved by that, both ways, and nothing begins anew.
class ClockStamps {
public:
    // The rule. A moment of 0 or less stands for never, and stays so.
    static void BeginAnew(double& moment, double now);
    // A timer that runs begins anew as long. A paused one is moved when it goes on, and one that is done waits for its
    // owner to restart it.
    static void BeginAnew(TimerObject& timer, double now);

    // Every moment and every timer of the documents that are loaded.
    static void BeginAnewAll(double now);

    // The clock has gone so many seconds further than the time that passed: every moment from which a wait or an
    // absence is counted, and every timer that runs, moves with it, so that each has run as long as the time that
    // passed. A timer begun before the server's answer is moved by its own reading instead. When the player began to
    // play, and the session's check point, stay where they are: they are paid for by nobody's wait.
    static void MoveAll(double seconds);
    // Every wait that the player's act began after the clock read `since`, as it went on from there without the server:
    // a video, a spin, a boost, a bubble used. The answer puts the clock so many seconds further on, and each of them
    // with it, so that it counts from when it truly began. The times of the save stay, as they measure the time away
    // that the answer brings, and so do the moments of what comes by itself in time, such as capsules, which the time
    // away brings too, as on a start with the web.
    static void MoveWaitsBegunSince(double since, double seconds);

private:
    enum class Moments { All, SavesAndWaits, Waits };
    static void ForEachMoment(Moments which, const std::function<void(double& moment)>& visit);
};
