#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"

// The game's clock, in Unix seconds. It never reads the device's calendar, which a player could move: it goes on from
// the last save, a second for each real second, until the publisher's server tells the true time.
class SynchronizedTime : public Owner {
public:
    SynchronizedTime();
    ~SynchronizedTime() override;

    // False until the server has answered, and again from each move to the background until it has answered anew.
    static bool IsTimeSynced() { return isTimeSynced; }
    // True for the first caller after each answer: however many check for a new session, at most one begins.
    static bool ClaimNewSession() { return !std::exchange(isSessionClaimed, true); }

    // An answer has set the clock. The statistics' check point has moved with it, so the jump is not play time.
    static inline Event<> OnSynchronized;

    // An answer is about to set the clock, which jumps by so many seconds. Raised before OnSynchronized.
    Event<double> JumpEvent;
    // The clock has been set, from the last save, by an answer or by hand, rather than ticked on: it may have gone
    // back. Raised before OnSynchronized.
    Event<> SetEvent;

    double CurrentTime() const { return lastSuccessSyncExternalTime; }
    // What the clock read when it last went on without the server: at the start, from the last save, or when the game
    // went to the background. What it has read since was counted on by itself.
    double WithoutTheServerSince() const { return withoutTheServerSince; }
    double InterpolatedCurrentTime() const;
    void SetSynchTime(double time);

private:
    void Tick();
    void StartFromLastSave();
    void FollowBackground(bool isInBackground);
    void Stop();
    void Synchronize();

    Routine TimeSyncer();
    Routine LocalSynch();
    void Accept(double serverTime);

    static inline bool isTimeSynced = false;
    static inline bool isSessionClaimed = false;

    double lastSuccessSyncExternalTime = 0;
    double gameTimeAtSync = 0;
    double withoutTheServerSince = 0;
    Scope routines;
};
