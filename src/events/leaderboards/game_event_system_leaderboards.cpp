/*
 * Keeps one board for the running event and one for all events together, and loads them on demand.
 * Both getters return at once, often with a board that is still loading, and the caller polls its
 * status. Later calls give the same board with the newest local score and send no request, until
 * the board fails or is forgotten.
 */
#include "events/game_event_system.h"
#include "events/leaderboards/leaderboards_manager.h"
#include "events/leaderboards/leaderboards_popup.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_manager.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "player_data/clock/synchronized_time.h"
#include "ui/popups/popup_system.h"

#include "engine/core/run_statics.h"

namespace {

using Board = std::shared_ptr<LeaderboardData>;

Board globalData;
Board eventData;
// The event that eventData was loaded for, so that its score is still read from that event after
// the current one changes.
TypeGameEvent eventOfData;

// A board that is still loading passes too, which keeps a second call from starting a second load.
bool IsWorthKeeping(const Board& board) {
    return board && !board->HasFailed();
}

// The running score belongs to the season that awaits its reward, and to no other.
double ScoreInSeason(TypeGameEvent type, int idSeason) {
    const Ref<EventDataWrapper> data = GameEventSystem::GetGameEventData(type);
    const auto season = data->GetSeasonData(idSeason);
    if (!season)
        return 0;
    return season == data->GetUnrewardedSeason() ? data->GetScoreInfo() : season->Score;
}

// Posts the score first, so that the rows come back with the player in the right place.
Board StartLoading(int season, const std::string& key, double score) {
    const Board board = std::make_shared<LeaderboardData>(season);
    // This has to come before the loading, which falls back on the local score for a player with
    // no row on the board.
    board->SetLocalScore(score);
    const LeaderboardsManager leaderboards;
    if (!leaderboards.IsPlayerAuthenticated()) {
        // The failed board is not kept by the getters' check, so the next call tries again.
        board->Fail();
        return board;
    }
    leaderboards.UpdateLeaderboard(key, score);
    leaderboards.LoadPlayersScoreAndProfile(key, board);
    leaderboards.LoadPlayerScoreAndProfile(key, board);
    return board;
}

} // namespace

const std::string& GameEventSystem::GetKeyOfGlobalLeaderboard() {
    return Services::Settings().globalLeaderboard;
}

std::shared_ptr<LeaderboardData> GameEventSystem::GetEventData() {
    if (IsWorthKeeping(eventData)) {
        // Boards count seasons from 1 and the save by Id: Id 2 is loaded as season 3, and is
        // looked up here as 2 again.
        eventData->SetLocalScore(ScoreInSeason(eventOfData, eventData->Season() - 1));
        return eventData;
    }
    eventOfData = GetCurrentEvent();
    const SeasonManager* const schedule = GetSeasonManager(eventOfData);
    const SeasonInfo* const season = schedule ? schedule->GetCorrectLeaderboard() : nullptr;
    if (!season)
        return nullptr;
    return eventData = StartLoading(season->Id + 1, season->LeaderboardKey, ScoreInSeason(eventOfData, season->Id));
}

void GameEventSystem::ForgetLeaderboards() {
    globalData.reset();
    eventData.reset();
}
FORGOTTEN_WITH_THE_RUN(GameEventSystem::ForgetLeaderboards);

std::shared_ptr<LeaderboardData> GameEventSystem::GetGlobalData() {
    if (IsWorthKeeping(globalData)) {
        globalData->SetLocalScore(GetGlobalScore());
        return globalData;
    }
    GetGeneralGameEventData()->SetGlobalScore(GetGlobalScore());
    return globalData = StartLoading(LeaderboardData::globalSeason, GetKeyOfGlobalLeaderboard(), GetGlobalScore());
}

void GameEventSystem::OpenGlobalLeaderboard(bool global) {
    // The first call also starts loading the event's board. The popup gets the getters and not the
    // boards, so each switch of tabs can retry a failed one.
    if (GetEventData() && LeaderboardsManager().IsPlayerAuthenticated() && SynchronizedTime::IsTimeSynced())
        PopupSystem::Instance().OpenPopup<LeaderboardsPopup>()->SetLeaderboardData(global, GetEventData, GetGlobalData);
}
