#pragma once

#include "engine/assets/sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One row of a leaderboard. As it is made, it is a place that nobody holds.
struct LeaderboardItem {
    static constexpr int unranked = -1;

    std::string ProfileID = {};
    int Rank = unranked; // as the games service has it; 1 is the best
    Sprite Avatar = {};  // a creature, until the player's own picture arrives
    std::string Name = "Free position";
    int64_t Score = 0;
    bool IsOnline = false;
    bool IsCurrentPlayer = false;

    bool IsFree() const { return ProfileID.empty(); }
};

// One leaderboard as it was loaded: the top rows and the player's own, which arrive apart.
class LeaderboardData {
public:
    using Row = std::shared_ptr<LeaderboardItem>;

    static constexpr int globalSeason = 0;

    // An event's seasons count from 1 here.
    explicit LeaderboardData(int season) : season(season) {}
    int Season() const { return season; }

    // Both parts are there; or one of them never will be.
    bool GetLoadingStatus() const { return arePlayersLoaded && currentPlayer; }
    bool HasFailed() const { return hasFailed; }

    std::vector<Row> GetPlayersScores() const { return players; }
    Row GetCurrentPlayerScores() const { return currentPlayer; }
    // The best `count` rows of a loaded board, with the player placed among them by the newest score.
    std::vector<Row> GetStandings(size_t count) const;

    // The player's score in the save, which is newer than the service's.
    int64_t LocalScore() const { return localScore; }
    void SetLocalScore(double score);

    // For the loaders.
    void SetPlayers(std::vector<Row> rows);
    void SetPlayer(Row row) { currentPlayer = std::move(row); }
    void Fail() { hasFailed = true; }

private:
    int season;
    std::vector<Row> players;
    Row currentPlayer;
    int64_t localScore = 0;
    bool arePlayersLoaded = false;
    bool hasFailed = false;
};
