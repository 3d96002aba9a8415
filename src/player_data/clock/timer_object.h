#pragma once

#include <string>
#include <vector>

class Archive;

// What a timer times. The numbers are stored in saves.
enum class TypeTimer {
    None = 0,
    CreateCapsuleTimer = 1,
    DoubleCoinsTimer = 2, // its property is the TypeCoins that it doubles
    OfferPurchase1000DiamondTimer = 3,
    OfferPurchaseNoAdsAnd60Diamonds = 4,
    MissionTimer = 5,
    BoosterTimer = 6, // its property is the TypeBooster
    SecondOfferPurchase = 7,
    BlockSessionTimer = 8,
    UpgradeCreature = 9,
    UpgradeCreatureAndChestDelay = 10,
    OfferPurchaseNoAdsAnd60DiamondsInStore = 11,
    MegaTapTimer = 12,
    StrangeChest = 13,
    EventX2Click = 14,
    RewardStoreLootbox = 15,
    EventSecondOfferPurchase = 16,
    EventFirstOfferPurchase = 17,
    MagicSnowBooster = 18,
    Event25Click = 19,
    CreaturesChest = 20,
    FreeDiamondsStoreLock = 21,
};

// How a timer was begun while the game's clock had yet to hear from the server: the server's answer moves it by as far
// as that clock was off at the time. The machine's boot clock, which no player can set and which runs while the game is
// closed, tells how long ago that was. Saves from before the boot clock have only the mark, and saves from before the
// mark have none.
struct TimerMaking {
    bool OffTheClock = false;
    // The boot it was begun on, and the seconds since that boot then; none is empty.
    std::string Boot;
    double BootSeconds = 0;
    // The game's clock then.
    double ClockTime = 0;
};

// A span of server time in the player's save, so that it runs on while the game is closed. Being done or paused is not
// saved: after a load every timer runs, and one whose end has passed finishes again on the first frame.
class TimerObject {
public:
    virtual ~TimerObject() = default;

    virtual void Initialize(::TypeTimer typeTimer, double timeStart, double timeEnd, std::vector<int> args);

    // Marks it done and moves its span to end now. No event is raised.
    void Stop(double currentTime);
    void SetPause(bool value, double currentTime);
    void Restart(double currentTime);
    void RestartWithNewDuration(double currentTime, double duration);

    // The fraction that has passed: 1 when done, and otherwise not clamped.
    float GetProgress(double currentTime) const;
    void SetCurrentProgress(float amount, double currentTime);
    // Moves the span, and the moment of a pause, by so many seconds: the clock that they were read from has jumped.
    void Move(double seconds);
    double GetFullTime() const { return TimeEnd - TimeStart; }
    // Negative when it is overdue.
    double GetTimeLeft(double currentTime) const { return TimeEnd - (isPause ? pauseTime : currentTime); }

    bool IsDone() const { return isDone; }
    bool IsPause() const { return isPause; }
    double PauseTime() const { return pauseTime; }

    ::TypeTimer TypeTimer = ::TypeTimer::None;
    double TimeStart = 0;
    double TimeEnd = 0;
    std::vector<int> TimerProperties;
    // Begun on a clock that had yet to hear from the server, in this session or one before, if so marked: the server's
    // first answer moves it.
    TimerMaking Making;

    void Fields(Archive& a);

private:
    double pauseTime = 0;
    bool isDone = false;
    bool isPause = false;
};
