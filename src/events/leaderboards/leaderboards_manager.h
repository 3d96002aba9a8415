#pragma once

#include "engine/core/routine.h"
#include "events/leaderboards/leaderboard_data.h"
#include "platform/games/games_service.h"

// Reports scores to the games service, and loads its leaderboards. Make one where it is needed: what it has begun goes
// on without it.
class LeaderboardsManager {
public:
    using Data = std::shared_ptr<LeaderboardData>;

    LeaderboardsManager();
    explicit LeaderboardsManager(GamesService& service) : games(&service) {}

    bool IsPlayerAuthenticated() const { return games->IsSignedIn(); }
    void UpdateLeaderboard(const std::string& key, double score) const;

    // Each of these fills its part of the data, or marks the data as failed.
    // The top rows, made up to the full number with free places.
    void LoadPlayersScoreAndProfile(const std::string& key, Data data) const;
    // The player's own row. A player who is not on the board gets the local score, and no rank.
    void LoadPlayerScoreAndProfile(const std::string& key, Data data) const;
    // The same with no name or picture, and with no row for a player who is not on the board. Calls back either way.
    void LoadPlayerScore(const std::string& key, Data data, Callback<> answered) const;

    // Which rows are the top rows.
    void SetTypeLeaderboard(LeaderboardStart start) { typeLeaderboard = start; }
    void SetAmountLoadingPlayers(int amount) { amountLoadingPlayers = amount; }

private:
    static Routine LoadPlayers(LeaderboardsManager self, std::string key, Data data);
    Routine LoadProfiles(std::string key, std::vector<ScoreRow> scores) const;
    LeaderboardData::Row GeneratePlayerData(const ScoreRow& score, const UserProfile& profile) const;

    Ref<GamesService> games;
    LeaderboardStart typeLeaderboard = LeaderboardStart::TopScores;
    int amountLoadingPlayers = 10;
};
