#include "events/game_event_system.h"

#include "engine/core/names.h"
#include "events/core/game_event_db.h"
#include "events/leaderboards/leaderboards_manager.h"
#include "events/saves/event_save_manager.h"
#include "events/seasons/season_managers_controller.h"
#include "player_data/clock/synchronized_time.h"

namespace {

using Events = std::vector<TypeGameEvent>;

std::unique_ptr<GameEvents::SaveManager> saveManager;
SeasonManagersController seasonManagers;
// Owns what the latest start of the events still waits for: the season tables, or the true time.
Scope starting;
bool isInitialized = false;

GameEvents::SaveManager& LoadedSaves() {
    if (!saveManager) {
        GameEventSystem::LoadSaves();
        GameEventSystem::InitSeasonManagers();
    }
    return *saveManager;
}

Events AvailableWhere(bool (*test)(TypeGameEvent)) {
    Events events = GameEventSystem::GetAvailableGameEvents();
    std::erase_if(events, std::not_fn(test));
    return events;
}

// Without its season table nobody can tell, so the season stays saved for a later start.
bool HasSeasonToReward(TypeGameEvent type) {
    const auto data = GameEventSystem::GetGameEventData(type);
    const auto unrewarded = data ? data->GetUnrewardedSeason() : nullptr;
    const SeasonInfo* const actual = seasonManagers.GetActualSeason(type);
    return unrewarded && actual && !(actual->IsInProgress() && actual->Id == unrewarded->IdSeason);
}

void Initialize();

// Which events run was decided on the time of the last save, and the true time may say otherwise.
void ReviewOnTrueTime(const Events& thoughtRunning) {
    if (AvailableWhere(GameEventSystem::IsGameEventInProgress) == thoughtRunning)
        GameEventSystem::CheckUnrewardedEvents();
    else
        Initialize();
}

void Initialize() {
    starting.End();
    const Events running = AvailableWhere(GameEventSystem::IsGameEventInProgress);
    if (!SynchronizedTime::IsTimeSynced())
        SynchronizedTime::OnSynchronized.Once(&starting, [running] { ReviewOnTrueTime(running); });

    // TODO(events): replace the controllers by one "<event>Controller" for each available event, under a new last node
    // "GameEventSystem", and call its StartEvent with the event's data and whether it is among the running ones. The
    // review above comes here too, perhaps with the player on a planet, and should own its wait by that node.
    GameEventSystem::CheckUnrewardedEvents();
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
    seasonManagers.Init({Application(), SyncGlobalScore});
}

void GameEventSystem::Init() {
    starting.End();
    if (seasonManagers.IsInitialized())
        Initialize();
    else
        seasonManagers.OnInitCallback.Once(&starting, Initialize);
}

bool GameEventSystem::IsInitialized() {
    return isInitialized;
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
    return seasonManagers.HasActiveEvent();
}

TypeGameEvent GameEventSystem::GetCurrentEvent() {
    return seasonManagers.GetCurrentActiveEvent();
}

bool GameEventSystem::IsGameEventInProgress(TypeGameEvent type) {
    const SeasonInfo* const actual = seasonManagers.GetActualSeason(type);
    return actual && actual->IsInProgress();
}

std::pair<TypeGameEvent, double> GameEventSystem::GetNextEventSeason() {
    return seasonManagers.GetNextEventSeason();
}

const SeasonManager* GameEventSystem::GetSeasonManager(TypeGameEvent type) {
    return seasonManagers.GetSeasonManager(type);
}

std::vector<TypeGameEvent> GameEventSystem::GetUnrewardedEvents() {
    return AvailableWhere(HasSeasonToReward);
}

void GameEventSystem::CheckUnrewardedEvents() {
    // TODO(events): call Reward, with no callback, on the controller of each of GetUnrewardedEvents().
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
    GetGeneralGameEventData()->SetGlobalScore(GetGlobalScore());
    if (const LeaderboardsManager leaderboards; leaderboards.IsPlayerAuthenticated())
        leaderboards.UpdateLeaderboard(GetKeyOfGlobalLeaderboard(), GetGlobalScore());
}
