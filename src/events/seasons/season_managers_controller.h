#pragma once

#include "events/seasons/season_manager.h"

#include <map>
#include <optional>

// The schedules of all available events. Wherever several events qualify, they are tried in the order of their numbers.
class SeasonManagersController : public Owner {
public:
    // Starts every download that has not been started.
    void Init(Callback<> onInitedAllManagersCallback);
    // Every download has ended, well or badly.
    bool IsInitialized() const { return isInitialized; }
    Event<> OnInitCallback;

    // Null when there is none.
    const SeasonManager* GetSeasonManager(TypeGameEvent type) const;
    const SeasonInfo* GetActualSeason(TypeGameEvent type) const;

    bool HasActiveEvent() const { return FindRunningEvent().has_value(); }
    TypeGameEvent GetCurrentActiveEvent() const { return FindRunningEvent().value_or(TypeGameEvent::ZizorUvOvovezu); }
    // The season that starts soonest, and when. Of two that start together, the later event is named.
    std::pair<TypeGameEvent, double> GetNextEventSeason() const;

private:
    std::optional<TypeGameEvent> FindRunningEvent() const;
    void OnSeasonManagerInitedHandler();

    std::map<TypeGameEvent, SeasonManager> seasonManagers;
    int initedManagers = 0;
    bool isInitialized = false;
};
