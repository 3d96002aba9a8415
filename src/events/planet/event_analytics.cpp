/*
 * Turns the saved statistics of an event into analytics properties. AnalyticsManager builds one
 * EventAnalytics for each available event on first use and passes a request on to the one whose
 * type matches. That one reads the save afresh and writes its values under prefixed keys, once for
 * the season and once for all seasons.
 */
#include "events/planet/event_analytics.h"

#include "events/core/game_event_db.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"

namespace GameEvents {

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

// The prefix is copied once, so the event must already be in the table at this point.
EventAnalytics::EventAnalytics(TypeGameEvent type)
    : typeGameEvent(type), analyticsPrefix(GameEventDB::GetGameEvent(type)->GetAnalyticPrefix()) {}

// The statistics are looked up at each call: the saves may have been read again since.
void EventAnalytics::AddGameEventParamentrsToAmplitude(AnalyticsProperties& properties) const {
    // Adds 22 properties: progress and time after completion for the season alone, then nine
    // counters and the spent diamonds, twice each. With a prefix of "x", the first counter becomes
    // "x_event_open_count" and "x_event_open_count_all_seasons".
    const Statistics& statistics = GameEventSystem::GetGameEventData(typeGameEvent)->GetStatiscticDataWrapper();
    const std::string prefix = analyticsPrefix + "_event_";
    properties[prefix + "progress"] = int64_t{statistics.GetEventProgress(false)};
    properties[prefix + "time_after_complete"] = statistics.GetEventTimeAfterComplete(false);
    for (const bool allSeasons : {false, true}) {
        const char* const suffix = allSeasons ? "_all_seasons" : "";
        for (const auto& [name, count] : counters)
            properties[prefix + name + suffix] = int64_t{(statistics.*count)(allSeasons)};
        properties[prefix + "spent_diamonds" + suffix] = statistics.GetSpentDiamonds(allSeasons);
    }
}

// Built at the first call, and the list of events stays fixed from then on.
AnalyticsManager& AnalyticsManager::Instance() {
    static AnalyticsManager instance;
    return instance;
}

AnalyticsManager::AnalyticsManager() {
    for (const TypeGameEvent type : GameEventSystem::GetAvailableGameEvents())
        eventsAnalytics.emplace_back(type);
}

// An event that isn't in the list leaves the properties untouched.
void AnalyticsManager::AddGameEventParamentrsToAmplitude(TypeGameEvent type, AnalyticsProperties& properties) const {
    for (const EventAnalytics& analytics : eventsAnalytics) {
        if (analytics.GetTypeGameEvent() == type)
            analytics.AddGameEventParamentrsToAmplitude(properties);
    }
}

} // namespace GameEvents
