/*
 * Checks how the game writes amounts and times, how it reads season dates and how it shuffles with
 * a seed. Nearly all of it is pairs of an input and the exact text or number expected, picked at
 * the edges where rounding, units or suffixes change. The shuffle test also watches the game's
 * shared random generator.
 */
#include "game_data/game_helper.h"

#include "engine/text/format.h"
#include "game_data/array_shuffle.h"
#include "support/services_fixture.h"

#include <numeric>

TEST(GameHelper, WritesAmountsInShortForm) {
    // The suffix is chosen before rounding, so 999.6 shows as 1000 and not 1K. From 1e15 on, each
    // further factor of a thousand moves one letter pair: 1e90 is 25 steps past aa, hence az, and
    // 1e93 turns over to ba. Infinity is written as the largest finite number.
    const std::pair<double, std::string> cases[] = {
        {0, "0"},
        {12.4, "12"},
        {999.6, "1000"},
        {1000, "1K"},
        {1234.5, "1.23K"},
        {12050, "12.05K"},
        {999999, "1000K"},
        {2e7, "20M"},
        {1e15, "1aa"},
        {2.5e15, "2.5aa"},
        {1e18, "1ab"},
        {1e90, "1az"},
        {1e93, "1ba"},
        {std::numeric_limits<double>::max(), "179.77dt"},
        {std::numeric_limits<double>::infinity(), "179.77dt"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(GameHelper::FormatPrice(amount, true), text);
    EXPECT_EQ(GameHelper::FormatPrice(1500, false), "2K");

    NumberStyle::Current() = {",", "."};
    EXPECT_EQ(GameHelper::FormatPrice(1000, true), "1K");
    EXPECT_EQ(GameHelper::FormatPrice(1500, true), "1,5K");

    // 2500.0001 thousands is 2.5 in single precision, and so goes down to the even neighbour.
    for (const auto& [amount, shown] :
         {std::pair{999.9, 999.0}, {2500, 2000}, {2500.0001, 2000}, {3500, 4000}, {7.4e18, 7e18}})
        EXPECT_DOUBLE_EQ(GameHelper::GetNumberAsFormatPrice(amount), shown);
}

TEST(GameHelper, WritesTimes) {
    const TestServices services;
    EXPECT_EQ(GameHelper::GetTimeStringLikeTimer(3725.9, true), "01:02:05");
    EXPECT_EQ(GameHelper::GetTimeStringLikeTimer(-5, true), "00:00:00");
    EXPECT_EQ(GameHelper::GetTimeStringLikeTimer(3725, false, true, true), "01  02") << "The colon starts unlit";
    EXPECT_EQ(GameHelper::GetTimeStringMinutesSeconds(3725), "62:05");
    EXPECT_EQ(GameHelper::GetTimeStringLikeClock(3725, true), "01h 02min 05s");
    // 90001 seconds are a day, an hour and a second; only the two largest units are written.
    EXPECT_EQ(GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(90001), "1 d 1 h");
    EXPECT_EQ(GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(3725), "1 h 2 min");
    EXPECT_EQ(GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(125), "2 min 5 s");
}

TEST(GameHelper, ReadsSeasonDatesAndRefusesBadOnes) {
    EXPECT_EQ(GameHelper::ParseStringDateToTimestamp("02.01.1970"), 86400);
    // Single digits and a trailing carriage return are accepted.
    EXPECT_EQ(GameHelper::ParseStringDateToTimestamp("2.3.2027 12:00\r"), 1803988800);
    EXPECT_EQ(GameHelper::ParseStringDateToTimestamp("02.03.2027 12:00:07"), 1803988807);
    EXPECT_EQ(GameHelper::ParseTimestampToDateYYYYMMDD(1803988807), "2027-03-02");
    // The last one is a real date, but its timestamp would be 0, and it is refused too.
    for (const char* bad : {"", "soon", "30.02.2027", "257.01.2027", "01.13.2027", "01.01.2027 25:00", "01.01.1970"})
        EXPECT_THROW(GameHelper::ParseStringDateToTimestamp(bad), std::runtime_error) << bad;
}

TEST(ArrayShuffle, ASeedGivesOneOrderAndLeavesTheGamesDrawsAlone) {
    std::vector<int> sorted(20);
    std::iota(sorted.begin(), sorted.end(), 0);
    // A copy taken before the shuffles; if its next draw equals the shared generator's at the end,
    // the shuffles drew nothing from the latter.
    RandomGenerator undisturbed = Random();
    std::vector<int> first = sorted;
    std::vector<int> second = sorted;
    // Zero is a seed like any other here and gives a fixed order.
    ArrayShuffle::Shuffle(first, 0);
    ArrayShuffle::Shuffle(second, 0);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(first, sorted));
    EXPECT_EQ(Random().Float(), undisturbed.Float());
}
