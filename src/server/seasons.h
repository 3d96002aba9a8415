#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The calendar of the timed events, which follows from the date alone. The New Year event runs from 20 December to
// 10 January; the other six take turns through the rest of the year, five days on and two off. Times are Unix seconds.
//
// Saves name a season by its line in the table, so this calendar may be added to, but its past must never change.
namespace Seasons {

// An event's table, or none for a name that is no event: a line "leaderboard,start,end" for each season so far.
// The game plays the last line, so the next season is listed only once the one before has ended.
std::optional<std::string> Table(std::string_view event, int64_t now);

struct NewYearDates {
    int64_t eventEnd = 0;
    int64_t planetOfferEnd = 0;
};

// This winter's dates until the offer of the New Year planet has ended, and from then on the next one's.
NewYearDates NewYear(int64_t now);

} // namespace Seasons
