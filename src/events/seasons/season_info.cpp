/*
 * Turns the text of a season table into seasons, and places each dated one before, within or after
 * the present by the game's clock.
 */
#include "events/seasons/season_info.h"

#include "engine/core/strings.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"

namespace {

double Now() {
    return TimeController::Instance().GetCurrentTime();
}

SeasonInfo ParseLine(int id, std::string_view line) {
    std::vector<std::string_view> fields = Split(line, ',');
    // The trim removes the carriage return of a Windows line end as well. For a blank field
    // find_last_not_of gives npos, and adding 1 wraps it to 0, which leaves the field empty.
    for (std::string_view& field : fields)
        field = field.substr(0, field.find_last_not_of(" \t\r") + 1);

    SeasonInfo season{.Id = id, .LeaderboardKey = std::string(fields.front())};
    // A line such as "key,," keeps its leaderboard but stays undated.
    if (fields.size() == 3 && !fields[1].empty() && !fields[2].empty()) {
        season.StartDate = GameHelper::ParseStringDateToTimestamp(fields[1]);
        season.EndDate = GameHelper::ParseStringDateToTimestamp(fields[2]);
    }
    return season;
}

} // namespace

std::vector<SeasonInfo> SeasonInfo::ParseTable(std::string_view table) {
    std::vector<SeasonInfo> seasons;
    for (const std::string_view line : Split(table, '\n'))
        seasons.push_back(ParseLine(static_cast<int>(seasons.size()), line));
    return seasons;
}

bool SeasonInfo::WillBeStart() const {
    return IsDated() && Now() < StartDate;
}

bool SeasonInfo::IsInProgress() const {
    return IsDated() && StartDate <= Now() && Now() <= EndDate;
}

bool SeasonInfo::IsFinished() const {
    return IsDated() && EndDate <= Now();
}
