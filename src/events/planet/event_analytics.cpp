#include "events/planet/event_analytics.h"

#include "events/core/game_event_db.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"

namespace {

using Statistics = EventStatisticDataWrapper;

// Each is reported for the season, and again for all seasons.
constexpr std::pair<const char*, int (Statistics::*)(bool) const> counters[] = {
    {"open_count", &Statistics::GetEventOpenCount},
    {"click_count", &Statistics::GetEventClickCount},
    {"ad_interstitial_watched", &Statistics::GetEventAdInterstitialWatched},
    {"ad_reward_watched", &Statistics::GetEventAdRewardWatched},
    {"share_count", &Statistics::GetEventShareCount},
    {"first_in_session_count", &Statistics::GetEventFirstInSessionCount},
    {"first_creature_count", &Statistics::GetEventFirstCreatureCount},
    {"session_count", &Statistics::GetEventSessionCount},
    {"restart_count", &Statistics::GetEventRestartCount},
};

} // namespace

void AddEventAnalytics(TypeGameEvent type, AnalyticsProperties& properties) {
    const Statistics& statistics = GameEventSystem::GetGameEventData(type)->GetStatiscticDataWrapper();
    const std::string prefix = GameEventDB::GetGameEvent(type)->GetAnalyticPrefix() + "_event_";
    properties[prefix + "progress"] = int64_t{statistics.GetEventProgress(false)};
    properties[prefix + "time_after_complete"] = statistics.GetEventTimeAfterComplete(false);
    for (const bool allSeasons : {false, true}) {
        const char* const suffix = allSeasons ? "_all_seasons" : "";
        for (const auto& [name, count] : counters)
            properties[prefix + name + suffix] = int64_t{(statistics.*count)(allSeasons)};
        properties[prefix + "spent_diamonds" + suffix] = statistics.GetSpentDiamonds(allSeasons);
    }
}
