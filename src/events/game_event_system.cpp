/*
 * Starts the events for the main screen and answers for their schedule and saves, from file-wide
 * state that the static methods share. The loading screen loads the saves and then the season
 * tables. Init waits for those tables, and Initialize then gives the available events their
 * controllers, pays for finished seasons and raises OnInitialized. If the time was not
 * synchronized by then, the choice of running events is checked again once it is. Destroy drops
 * all of that state, after which a query for saved data loads it anew.
 */
#include "events/game_event_system.h"

#include "engine/core/names.h"
#include "engine/scene/layout.h"
#include "events/core/game_event_db.h"
#include "events/leaderboards/leaderboards_manager.h"
#include "events/planet/common_event_controller.h"
#include "events/planet/event_analytics.h"
#include "events/saves/event_save_manager.h"
#include "events/seasons/season_managers_controller.h"
#include "player_data/clock/synchronized_time.h"

namespace {

using Events = std::vector<TypeGameEvent>;

std::unique_ptr<GameEvents::SaveManager> saveManager;
std::optional<SeasonManagersController> seasonManagersStore;
// Owns what the latest start of the events still waits for: the season tables, or the true time.
Scope starting;
bool isInitialized = false;
// These go with the main screen.
Ref<Node> parentForGameEventControllers;
std::map<TypeGameEvent, Ref<CommonEventController>> controllers;

// Made on first use, so a query that comes before InitSeasonManagers, or after Destroy, finds a
// manager instead of an empty optional.
SeasonManagersController& SeasonManagers() {
    if (!seasonManagersStore)
        seasonManagersStore.emplace();
    return *seasonManagersStore;
}

// Loads on demand for a caller that comes before the loading screen has done so. saveManager is
// set before the season managers are initialized, so a SyncGlobalScore called from there finds it.
// If loading throws, saveManager stays null and the next call tries again.
GameEvents::SaveManager& LoadedSaves() {
    if (!saveManager) {
        GameEventSystem::LoadSaves();
        GameEventSystem::InitSeasonManagers();
    }
    return *saveManager;
}

// Keeps the order of EnumValues, which lets ReviewOnTrueTime compare two results with a plain ==.
Events AvailableWhere(bool (*test)(TypeGameEvent)) {
    Events events = GameEventSystem::GetAvailableGameEvents();
    std::erase_if(events, std::not_fn(test));
    return events;
}

// Only the end of the season itself, passed on the server's time, settles it: a clock a day behind must not end one
// that runs. Without its season table nobody can tell, so the season stays saved for a later start.
bool HasSeasonToReward(TypeGameEvent type) {
    const auto data = GameEventSystem::GetGameEventData(type);
    const auto unrewarded = data ? data->GetUnrewardedSeason() : nullptr;
    const SeasonManager* const schedule = SeasonManagers().GetSeasonManager(type);
    // Needs both the saved season and its entry in the schedule. If either is missing, the pointer
    // is null and there is nothing to reward yet.
    const SeasonInfo* const season = unrewarded && schedule ? schedule->GetSeason(unrewarded->IdSeason) : nullptr;
    return season && SynchronizedTime::IsTimeSynced() && season->IsFinished();
}

void MakeController(TypeGameEvent type, bool isInProgress) {
    // One parent serves all controllers. ReviewOnTrueTime also reads a null parent as a sign that
    // there is nothing to restart.
    if (!parentForGameEventControllers)
        parentForGameEventControllers = Node::Create("GameEventSystem");
    const auto controller = Layout("events/planet").Spawn<CommonEventController>(parentForGameEventControllers);
    controller->node->SetName(EnumName(type) + "Controller");
    // Stored before StartEvent, so a lookup made while the event starts finds this controller and
    // does not make a second one.
    controllers[type] = controller;
    if (const auto data = GameEventSystem::GetGameEventData(type))
        controller->StartEvent(data, isInProgress);
}

// A controller that is right as it is stays, and so does the planet under the player's feet.
void StartController(TypeGameEvent type) {
    const bool isInProgress = GameEventSystem::IsGameEventInProgress(type);
    if (const Ref<CommonEventController> old = controllers[type]) {
        // A controller kept only because its planet is open may disagree with the schedule. It is
        // compared again at the next Initialize.
        if (old->IsStarted() == isInProgress || old->IsPlanetShown())
            return;
        old->node->Destroy();
    }
    MakeController(type, isInProgress);
}

// Declared ahead of its body because it schedules ReviewOnTrueTime, which in turn calls it.
void Initialize();

// Which events run was decided on the time of the last save, and the true time may say otherwise.
void ReviewOnTrueTime(const Events& thoughtRunning) {
    if (!parentForGameEventControllers)
        return;
    // If the same events run, the controllers can stay. The rewards still need another look,
    // because HasSeasonToReward refuses them all until the time is synchronized.
    if (AvailableWhere(GameEventSystem::IsGameEventInProgress) == thoughtRunning)
        GameEventSystem::CheckUnrewardedEvents();
    else
        Initialize();
}

void Initialize() {
    // Drops an earlier wait, so repeated starts leave at most one review pending.
    starting.End();
    // Taken on the time known now and copied into the callback, to be compared with the list on
    // the true time.
    const Events running = AvailableWhere(GameEventSystem::IsGameEventInProgress);
    if (!SynchronizedTime::IsTimeSynced())
        SynchronizedTime::OnSynchronized.Once(&starting, [running] { ReviewOnTrueTime(running); });

    for (const TypeGameEvent type : GameEventSystem::GetAvailableGameEvents())
        StartController(type);
    // Must follow the loop: before it, GetGameEventController would fill the map with controllers
    // that were made as not in progress.
    GameEventSystem::CheckUnrewardedEvents();
    // Set before the event is raised, so listeners that ask IsInitialized already get true.
    isInitialized = true;
    GameEventSystem::OnInitialized.Raise();
}

} // namespace

void GameEventSystem::LoadSaves() {
    // Let go first: should reading fail, there is then nothing to write over the stored document.
    saveManager.reset();
    saveManager = std::make_unique<GameEvents::SaveManager>();
}

void GameEventSystem::InitSeasonManagers() {
    SeasonManagers().Init({Application(), SyncGlobalScore});
}

// Starts at once if the season tables are in, or else when OnInitCallback comes. Ending the scope
// first makes a second Init replace the wait of the first, so the events are not started twice.
void GameEventSystem::Init() {
    starting.End();
    if (SeasonManagers().IsInitialized())
        Initialize();
    else
        SeasonManagers().OnInitCallback.Once(&starting, Initialize);
}

bool GameEventSystem::IsInitialized() {
    return isInitialized;
}

void GameEventSystem::Destroy() {
    // Ends the waits first, so that no late season table or time signal starts the events again
    // after their state is gone.
    starting.End();
    seasonManagersStore.reset();
    saveManager.reset();
    isInitialized = false;
    controllers.clear();
    // The exchange empties the variable before the node is destroyed, so code that runs during the
    // destruction already sees no parent.
    if (const Ref<Node> parent = std::exchange(parentForGameEventControllers, {}))
        parent->Destroy();
}

void GameEventSystem::Save() {
    if (saveManager)
        saveManager->Save();
}

StoredEntry GameEventSystem::GetSave() {
    return saveManager ? saveManager->GetSave() : StoredEntry();
}

void GameEventSystem::ClearData() {
    if (saveManager)
        saveManager->ClearData();
}

Ref<EventDataWrapper> GameEventSystem::GetGameEventData(TypeGameEvent type) {
    return LoadedSaves().GetGameEventData(type);
}

Ref<EventDataWrapper> GameEventSystem::GetCurrentGameEventData() {
    return GetGameEventData(GetCurrentEvent());
}

Ref<GeneralGameEventSystemDataWrapper> GameEventSystem::GetGeneralGameEventData() {
    return &LoadedSaves().GetGeneralGeneralGameEventData();
}

bool GameEventSystem::IsGameEventAvailable(TypeGameEvent type) {
    const GameEventDBItem* const row = GameEventDB::GetGameEvent(type);
    return row && !row->IsFinishedForever();
}

std::vector<TypeGameEvent> GameEventSystem::GetAvailableGameEvents() {
    Events events = EnumValues<TypeGameEvent>();
    std::erase_if(events, std::not_fn(IsGameEventAvailable));
    return events;
}

bool GameEventSystem::HasActiveEvent() {
    return SeasonManagers().HasActiveEvent();
}

TypeGameEvent GameEventSystem::GetCurrentEvent() {
    return SeasonManagers().GetCurrentActiveEvent();
}

bool GameEventSystem::IsGameEventInProgress(TypeGameEvent type) {
    const SeasonInfo* const actual = SeasonManagers().GetActualSeason(type);
    return actual && actual->IsInProgress();
}

std::pair<TypeGameEvent, double> GameEventSystem::GetNextEventSeason() {
    return SeasonManagers().GetNextEventSeason();
}

const SeasonManager* GameEventSystem::GetSeasonManager(TypeGameEvent type) {
    return SeasonManagers().GetSeasonManager(type);
}

std::vector<TypeGameEvent> GameEventSystem::GetUnrewardedEvents() {
    return AvailableWhere(HasSeasonToReward);
}

void GameEventSystem::CheckUnrewardedEvents() {
    // The list is complete before the first reward is paid, so changes that a reward makes to the
    // saves do not disturb the loop.
    for (const TypeGameEvent type : GetUnrewardedEvents())
        GetGameEventController(type)->Reward();
}

// Makes a controller that is not in progress when there is none, which is why
// CheckUnrewardedEvents can use the result without a null test.
Ref<CommonEventController> GameEventSystem::GetGameEventController(TypeGameEvent type) {
    if (!controllers[type])
        MakeController(type, false);
    return controllers[type];
}

Ref<CommonEventController> GameEventSystem::GetActiveEventController() {
    for (const auto& [type, controller] : controllers) {
        // An entry can be empty, since looking a type up with [] inserts one before MakeController
        // fills it.
        if (controller && controller->IsPlanetShown())
            return controller;
    }
    return nullptr;
}

bool GameEventSystem::AnyEventsControllerIsActive() {
    return GetActiveEventController();
}

void GameEventSystem::AddGameEventParamentrsToAmplitude(AnalyticsProperties& properties) {
    for (const TypeGameEvent type : GetAvailableGameEvents())
        GameEvents::AnalyticsManager::Instance().AddGameEventParamentrsToAmplitude(type, properties);
}

double GameEventSystem::GetGlobalScore() {
    double score = 0;
    for (const TypeGameEvent type : GetAvailableGameEvents())
        score += GetGameEventData(type)->GetScoresOfAllSeasons();
    return score;
}

void GameEventSystem::SyncGlobalScore() {
    // A season table can answer after a failed load, which must not be tried again from here.
    if (!saveManager)
        return;
    // The total goes into the general event data even when nobody is signed in. Only the
    // leaderboard depends on that.
    GetGeneralGameEventData()->SetGlobalScore(GetGlobalScore());
    if (const LeaderboardsManager leaderboards; leaderboards.IsPlayerAuthenticated())
        leaderboards.UpdateLeaderboard(GetKeyOfGlobalLeaderboard(), GetGlobalScore());
}
