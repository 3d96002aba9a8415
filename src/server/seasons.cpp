/*
 * Works out event seasons from fixed calendar dates, with nothing stored. Table counts up through
 * an event's seasons, turns each into UTC start and end times, and stops at the first that has not
 * ended. NewYear picks a winter by the same dates. The clock is held within the calendar so that
 * the count comes to an end.
 */
#include "server/seasons.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>
#include <chrono>

using namespace std::chrono;

namespace {

constexpr std::string_view newYearEvent = "new_year";
constexpr std::array<std::string_view, 6> turns{"bugs", "merfolk", "dragons", "avians", "monsters", "fantasy_forest"};

constexpr year firstYear{2025};
// Keeps a clock that is wildly wrong from asking for a table without end.
constexpr year lastYear{2200};

// Forty-nine weeks fit between two New Year events, with a free day at either end.
constexpr month_day firstTurn = January / 12;
constexpr int turnsPerYear = 49;
constexpr days turnLength{5};

constexpr month_day newYearFirstDay = December / 20;
constexpr month_day newYearLastDay = January / 10;
constexpr month_day planetOfferOver = February / 1;

// Both ends belong to the season.
struct Season {
    int64_t start;
    int64_t end;
};

int64_t StartOf(sys_days day) {
    return sys_seconds(day).time_since_epoch().count();
}

// The last second of the day, one before the next midnight, because an end is inclusive.
int64_t EndOf(sys_days day) {
    return StartOf(day + days(1)) - 1;
}

Season NewYearSeason(int index) {
    const year winter = firstYear + years(index);
    return {StartOf(winter / newYearFirstDay), EndOf((winter + years(1)) / newYearLastDay)};
}

// Turns are numbered across the years: the ninth merfolk season has index 8, so turn 8 * 6 + 1 =
// 49, which is week 0 of 2026 and starts on 12 January. As 49 leaves 1 when divided by 6, each
// year opens with the next event in the list.
Season TurnSeason(int turn) {
    const sys_days first = sys_days((firstYear + years(turn / turnsPerYear)) / firstTurn) + weeks(turn % turnsPerYear);
    return {StartOf(first), EndOf(first + turnLength - days(1))};
}

std::string DateText(int64_t time) {
    return fmt::format("{:%d.%m.%Y %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(time)));
}

int64_t WithinCalendar(int64_t time) {
    return std::clamp<int64_t>(time, 0, StartOf(lastYear / January / 1));
}

} // namespace

std::optional<std::string> Seasons::Table(std::string_view event, int64_t now) {
    const int turnCount = static_cast<int>(turns.size());
    const int place = static_cast<int>(std::ranges::find(turns, event) - turns.begin());
    if (place == turnCount && event != newYearEvent)
        return std::nullopt;

    std::string table;
    for (int index = 0;; ++index) {
        const Season season = event == newYearEvent ? NewYearSeason(index) : TurnSeason(index * turnCount + place);
        table += fmt::format("{}_season_{},{},{}", event, index + 1, DateText(season.start), DateText(season.end));
        // Tested after the line is written, so a clock before the first season still gets that
        // season.
        if (WithinCalendar(now) <= season.end)
            return table;
        table += '\n';
    }
}

Seasons::NewYearDates Seasons::NewYear(int64_t now) {
    year winterEnd = year_month_day(floor<days>(sys_seconds(seconds(WithinCalendar(now))))).year();
    // The offer's end is the first second outside it: 31 January 2026 still gives 2026, and
    // midnight on 1 February gives 2027.
    if (now >= StartOf(winterEnd / planetOfferOver))
        ++winterEnd;
    return {EndOf(winterEnd / newYearLastDay), StartOf(winterEnd / planetOfferOver)};
}
