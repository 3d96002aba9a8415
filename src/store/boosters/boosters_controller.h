#pragma once

#include "engine/core/event.h"
#include "game_data/kinds.h"
#include "player_data/clock/timer_object.h"

#include <map>

class BoosterIndicator;

// A saved timer whose one property is the kind of booster that it times.
class BoosterTimer : public TimerObject {
public:
    BoosterTimer() = default;
    // Throws when the source is no booster's.
    explicit BoosterTimer(const TimerObject& source);

    void Initialize(::TypeTimer typeTimer, double timeStart, double timeEnd, std::vector<int> args) override;
    void AddTime(double seconds) { TimeEnd += seconds; }

    TypeBooster BoosterType = TypeBooster::Money2xTimer;
};

// Runs the timed boosters, one of each kind at most, and tells their indicators. It picks up those in the save.
class BoostersController : public Owner {
public:
    // As a duration: as long as the booster table says.
    static constexpr double tableDuration = -1;

    BoostersController();
    // Null without a main screen.
    static Ref<BoostersController> Instance() { return instance; }

    // Starts one, or extends the one that runs. Only a start raises the event.
    void StartBooster(TypeBooster type, double duration);
    static bool IsBoosterActive(TypeBooster type) { return instance && instance->activeBoosters.contains(type); }
    // The running timer, else the one that ended last, else null.
    std::shared_ptr<BoosterTimer> GetTimer(TypeBooster type) const;

    static inline Event<TypeBooster> OnBoosterStarted;
    static inline Event<TypeBooster> OnBoosterFinished;

    void AddBoosterIndicator(TypeBooster type, BoosterIndicator& indicator);
    void HighlightIndicator(TypeBooster type);

private:
    void PickUp(const std::shared_ptr<TimerObject>& saved);
    void Finish(std::shared_ptr<TimerObject> timer);

    static inline Ref<BoostersController> instance;

    std::map<TypeBooster, std::shared_ptr<BoosterTimer>> activeBoosters;
    std::map<TypeBooster, std::shared_ptr<BoosterTimer>> deadBoosters;
    std::vector<Ref<BoosterIndicator>> indicatorList;
};
