/*
 * Takes in the parts of a board as the loaders deliver them, and merges them into one sorted list
 * for display.
 */
#include "events/leaderboards/leaderboard_data.h"

#include "engine/core/math.h"

#include <algorithm>
#include <set>

std::vector<LeaderboardData::Row> LeaderboardData::GetStandings(size_t count) const {
    std::vector<Row> rows = players;
    // The player's row from the top list may hold an older score, so currentPlayer, which must be
    // set by now, replaces it.
    std::erase_if(rows, [&](const Row& row) { return row->ProfileID == currentPlayer->ProfileID; });
    rows.push_back(currentPlayer);
    // At equal scores real players precede free places, so a player with 0 still stands above
    // them.
    std::ranges::stable_sort(rows, std::greater(),
                             [](const Row& row) { return std::pair(row->Score, !row->IsFree()); });

    // Whoever is listed twice keeps the better row.
    std::vector<Row> standings;
    std::set<std::string> listed;
    for (const Row& row : rows) {
        // Free places share an empty ProfileID and would otherwise count as duplicates.
        if (standings.size() < count && (row->IsFree() || listed.insert(row->ProfileID).second))
            standings.push_back(row);
    }
    return standings;
}

void LeaderboardData::SetLocalScore(double score) {
    localScore = ToInt<int64_t>(score);
    if (currentPlayer)
        currentPlayer->Score = localScore;
}

void LeaderboardData::SetPlayers(std::vector<Row> rows) {
    players = std::move(rows);
    arePlayersLoaded = true;
}
