#pragma once

#include "platform/analytics/analytics_service.h"

// The player's state as analytics sees it. Taking a report ends a period: the statistics that count "since the last
// report" start again from zero.
AnalyticsProperties TakeUserProperties();
