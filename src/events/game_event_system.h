#pragma once

#include "engine/core/event.h"
#include "events/type_game_event.h"
#include "platform/analytics/analytics_service.h"
#include "player_data/saving/s_player_prefs.h"

#include <vector>

class CommonEventController;
class EventDataWrapper;
class GeneralGameEventSystemDataWrapper;
class LeaderboardData;
class SeasonManager;

// The one door to the timed events: which there are, which runs now, and what the player has saved in each.
class GameEventSystem {
public:
    // For the loading screen, in this order. Loading throws when a document is stored that cannot be read.
    static void LoadSaves();
    static void InitSeasonManagers();
    // For the main screen: starts the events as soon as every season table has arrived or failed to.
    static void Init();
    static bool IsInitialized();
    // Raised again whenever the events are started anew: on a new main screen, or when the true time changes which run.
    static inline Event<> OnInitialized;

    // These do nothing before LoadSaves. ClearData stores a fresh document, and leaves the one in memory alone.
    static void Save();
    static StoredEntry GetSave();
    static void ClearData();
    // Forgets the events' saves, seasons and controllers, as the player's data is torn down.
    static void Destroy();

    // The saved state, which is loaded if it has not been. Null for an event that was never available to this player.
    static Ref<EventDataWrapper> GetGameEventData(TypeGameEvent type);
    static Ref<EventDataWrapper> GetCurrentGameEventData();
    static Ref<GeneralGameEventSystemDataWrapper> GetGeneralGameEventData();

    // An event is available while the table has a row for it that is not retired.
    static bool IsGameEventAvailable(TypeGameEvent type);
    static std::vector<TypeGameEvent> GetAvailableGameEvents();

    // The schedule. While no season runs, the current event is the first one; while none is announced, the next one
    // starts at 0.
    static bool HasActiveEvent();
    static TypeGameEvent GetCurrentEvent();
    static bool IsGameEventInProgress(TypeGameEvent type);
    static std::pair<TypeGameEvent, double> GetNextEventSeason();
    static const SeasonManager* GetSeasonManager(TypeGameEvent type);

    // The events in which the player has a season that is over and not yet rewarded, and the paying of those rewards.
    static std::vector<TypeGameEvent> GetUnrewardedEvents();
    static void CheckUnrewardedEvents();

    // The scores of all seasons of all events, as last saved.
    static double GetGlobalScore();
    static void SyncGlobalScore();

    // The leaderboards of the current event's season, which may have none, and of all events. Each fills in later, and
    // is then kept for the run with only the player's own score refreshed; one that failed is asked for again.
    static std::shared_ptr<LeaderboardData> GetEventData();
    static std::shared_ptr<LeaderboardData> GetGlobalData();
    static const std::string& GetKeyOfGlobalLeaderboard();
    // Lets both be asked for afresh, as in a new run.
    static void ForgetLeaderboards();
    // Does nothing without a season's leaderboard, a signed-in player and the true time.
    static void OpenGlobalLeaderboard(bool global);

    // The planets. Before the events have started, an event's controller is one that opens nothing. The active one is
    // that of the planet on which the player is, or null.
    static Ref<CommonEventController> GetGameEventController(TypeGameEvent type);
    static Ref<CommonEventController> GetActiveEventController();
    static bool AnyEventsControllerIsActive();

    // Adds the user properties of every available event.
    static void AddGameEventParamentrsToAmplitude(AnalyticsProperties& properties);
};
