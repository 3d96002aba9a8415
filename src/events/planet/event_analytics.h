#pragma once

#include "events/type_game_event.h"
#include "platform/analytics/analytics_service.h"

#include <string>
#include <vector>

namespace GameEvents {

// Describes the player's progress in one event as user properties, whose keys begin with the event's prefix.
class EventAnalytics {
public:
    explicit EventAnalytics(TypeGameEvent type);

    TypeGameEvent GetTypeGameEvent() const { return typeGameEvent; }
    void AddGameEventParamentrsToAmplitude(AnalyticsProperties& properties) const;

private:
    TypeGameEvent typeGameEvent;
    std::string analyticsPrefix;
};

// One description for each event that was on offer when it was first asked for.
class AnalyticsManager {
public:
    static AnalyticsManager& Instance();

    void AddGameEventParamentrsToAmplitude(TypeGameEvent type, AnalyticsProperties& properties) const;

private:
    AnalyticsManager();

    std::vector<EventAnalytics> eventsAnalytics;
};

} // namespace GameEvents
