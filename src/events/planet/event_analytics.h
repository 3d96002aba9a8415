#pragma once

#include "events/type_game_event.h"
#include "platform/analytics/analytics_service.h"

// Describes the player's progress in one event as user properties, whose keys begin with the event's prefix.
void AddEventAnalytics(TypeGameEvent type, AnalyticsProperties& properties);
