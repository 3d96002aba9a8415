#pragma once

#include <string>
#include <string_view>
#include <vector>

// One season as the schedule states it. Dates are server seconds, and both ends belong to the season.
struct SeasonInfo {
    static constexpr double undated = -1;

    // Reads a season table: a line a season, as "leaderboard,start,end". A line of any other shape is an undated
    // season. Throws on a date that is none.
    static std::vector<SeasonInfo> ParseTable(std::string_view table);

    // By the game's clock. All three are false for an undated season.
    bool WillBeStart() const;
    bool IsInProgress() const;
    bool IsFinished() const;
    bool IsDated() const { return StartDate >= 0 && EndDate >= 0; }

    int Id = 0; // its line in the table
    std::string LeaderboardKey = {};
    double StartDate = undated;
    double EndDate = undated;
};
