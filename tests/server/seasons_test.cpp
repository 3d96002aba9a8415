#include "engine/core/strings.h"
#include "server/seasons.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

constexpr int64_t day = 24 * 60 * 60;
constexpr const char* events[] = {"bugs", "merfolk", "dragons", "avians", "monsters", "fantasy_forest", "new_year"};

int64_t At(std::string_view text) {
    std::tm date{};
    EXPECT_TRUE(strptime(std::string(text).c_str(), "%d.%m.%Y %H:%M:%S", &date)) << text;
    return timegm(&date);
}

std::pair<int64_t, int64_t> DatesOf(std::string_view line) {
    const auto fields = Split(line, ',');
    return {At(fields.at(1)), At(fields.at(2))};
}

TEST(Seasons, OverTenYearsNoLineChangesAndNoneHidesARunningSeason) {
    for (const char* event : events) {
        std::string before;
        // Seasons begin and end with a day, so a day's first and last second show every change.
        for (int64_t midnight = At("01.01.2026 00:00:00"); midnight < At("01.01.2036 00:00:00"); midnight += day) {
            for (const int64_t now : {midnight, midnight + day - 1}) {
                const std::string table = Seasons::Table(event, now).value();
                ASSERT_TRUE((table + '\n').starts_with(before)) << event << " at " << now;
                before = table + '\n';

                const auto lines = Split(table, '\n');
                ASSERT_GE(DatesOf(lines.back()).second, now);
                ASSERT_TRUE(lines.size() == 1 || DatesOf(lines[lines.size() - 2]).second < now);
            }
        }
    }
}

TEST(Seasons, TakeTurnsWithoutOverlapping) {
    std::map<std::pair<int64_t, int64_t>, std::string_view> seasons;
    for (const char* event : events) {
        const std::string table = Seasons::Table(event, At("01.01.2036 00:00:00")).value();
        for (const std::string_view line : Split(table, '\n'))
            ASSERT_TRUE(seasons.emplace(DatesOf(line), event).second) << line;
    }
    for (auto season = seasons.begin(), next = std::next(season); next != seasons.end(); season = next++) {
        const auto [start, end] = season->first;
        ASSERT_LT(end, next->first.first);
        ASSERT_NE(season->second, next->second);
        ASSERT_EQ(end + 1 - start, season->second == "new_year" ? 22 * day : 5 * day);
        if (season->second != "new_year" && next->second != "new_year") {
            ASSERT_EQ(next->first.first - start, 7 * day);
        }
    }
}

// Saves hold these lines' indexes.
TEST(Seasons, KeepTheirPast) {
    EXPECT_EQ(Seasons::Table("new_year", At("11.01.2026 00:00:00")),
              "new_year_season_1,20.12.2025 00:00:00,10.01.2026 23:59:59\n"
              "new_year_season_2,20.12.2026 00:00:00,10.01.2027 23:59:59");
    EXPECT_EQ(Seasons::Table("merfolk", 0), "merfolk_season_1,19.01.2025 00:00:00,23.01.2025 23:59:59");
}

TEST(Seasons, TheNewYearDatesMoveOnOnceThePlanetOfferIsOver) {
    const auto duringOffer = Seasons::NewYear(At("31.01.2027 23:59:59"));
    EXPECT_EQ(duringOffer.eventEnd, At("10.01.2027 23:59:59"));
    EXPECT_EQ(duringOffer.planetOfferEnd, At("01.02.2027 00:00:00"));
    EXPECT_EQ(Seasons::NewYear(duringOffer.planetOfferEnd).eventEnd, At("10.01.2028 23:59:59"));
}

} // namespace
