// The half of GameHelper that turns amounts, times and dates into text and back.
#include "game_data/game_helper.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/text/format.h"
#include "korrimat/localization/localizator.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

namespace {

// The index is the number of factors of 1000, so "M" at index 2 stands for 1000 * 1000.
constexpr std::string_view namedSuffixes[] = {"", "K", "M", "B", "T"};
constexpr int namedSuffixCount = std::size(namedSuffixes);
constexpr int letterCount = 26;
// Amounts are capped to this before ThousandsIn sees them, as its loop would not end for infinity.
constexpr double largestAmount = std::numeric_limits<double>::max();

constexpr int hoursPerDay = 24;
constexpr auto dayKey = "TimerTextForThePlanet.NewYear";
constexpr auto hourKey = "timerHour";
constexpr auto minuteKey = "timerMinut";
constexpr auto secondKey = "timerSec";

double UnitOf(int thousands) {
    return std::pow(10.0, 3 * thousands);
}

// How many times a finite amount holds a factor of 1000.
int ThousandsIn(double value) {
    // Comparing with the units themselves puts exact borders in the right place: 1000 gives 1 and
    // 999.9 gives 0. Negative amounts give 0. The largest double gives 102, since the next unit,
    // 10 to the 309th, is already infinite.
    int thousands = 0;
    while (value >= UnitOf(thousands + 1))
        ++thousands;
    return thousands;
}

std::string SuffixOf(int thousands) {
    if (thousands < namedSuffixCount)
        return std::string(namedSuffixes[thousands]);
    // After "T" come pairs of letters: 5 thousands give pair 0, "aa", and 31 give pair 26, "ba".
    // The largest double ends at pair 97, "dt", so the first letter stays well within the
    // alphabet.
    const int pair = thousands - namedSuffixCount;
    return {static_cast<char>('a' + pair / letterCount), static_cast<char>('a' + pair % letterCount)};
}

// The colon shows for two thirds of a blink that lasts about a second.
bool IsColonLit() {
    return std::abs(std::sin(3 * Time::Now())) > 0.5;
}

std::string_view Divider(bool blinks, bool doubleSpace) {
    if (!blinks)
        return ":";
    return doubleSpace ? GameHelper::GetAnimDivide() : GameHelper::GetAnimDivideSingle();
}

std::string WithUnit(int count, const char* unitKey) {
    return fmt::format("{} {}", count, Localizator::Translate(unitKey));
}

std::string ClockPart(int count, const char* unitKey) {
    return fmt::format("{:02}{}", count, Localizator::Translate(unitKey));
}

// The numbers of "31.12.2027" or "18:30"; none at all when one of them is something else.
std::vector<int> NumbersIn(std::string_view text, char separator) {
    constexpr int largest = 9999;
    std::vector<int> numbers;
    for (const std::string_view part : Split(text, separator)) {
        // One bad part discards the whole list, so callers can tell a failure by the number of
        // parts. The cap also keeps years to four digits.
        const auto number = ParseNumber<int>(part);
        if (!number || *number < 0 || *number > largest)
            return {};
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::chrono::sys_days> ParseDay(std::string_view text) {
    const std::vector<int> parts = NumbersIn(text, '.');
    // Day and month are bounded before chrono gets them, because its types hold them in a single
    // byte and larger numbers need not survive.
    if (parts.size() != 3 || parts[0] > 31 || parts[1] > 12)
        return std::nullopt;
    // A year below 100 falls in this century: 27 becomes 2027.
    const int year = parts[2] < 100 ? parts[2] + 2000 : parts[2];
    const auto date = std::chrono::year(year) / parts[1] / parts[0];
    // Catches what the bounds let through, such as day 0, month 0 or 31 April.
    return date.ok() ? std::optional(std::chrono::sys_days(date)) : std::nullopt;
}

std::optional<std::chrono::seconds> ParseTimeOfDay(std::string_view text) {
    std::vector<int> parts = NumbersIn(text, ':');
    // Seconds may be left out, so "18:30" is read as 18:30:00.
    if (parts.size() == 2)
        parts.push_back(0);
    if (parts.size() != 3 || parts[0] >= hoursPerDay || parts[1] >= 60 || parts[2] >= 60)
        return std::nullopt;
    return std::chrono::hours(parts[0]) + std::chrono::minutes(parts[1]) + std::chrono::seconds(parts[2]);
}

} // namespace

std::string GameHelper::FormatPrice(double value, bool willShowDouble) {
    value = std::min(value, largestAmount);
    const int thousands = ThousandsIn(value);
    // 1500 holds one factor of 1000 and becomes 1.5 with "K". Amounts below 1000 show no decimals,
    // even when the caller allows them.
    return FormatNumberToDigits(value / UnitOf(thousands), willShowDouble && thousands > 0, SuffixOf(thousands));
}

std::string GameHelper::FormatNumberToDigits(double number, bool withDecimals, std::string_view suffix) {
    return Format(withDecimals ? "{0:0.##}{1}" : "{0:0}{1}", number, suffix);
}

double GameHelper::GetNumberAsFormatPrice(double value) {
    value = std::min(value, largestAmount);
    const int thousands = ThousandsIn(value);
    // Below 1000 the fraction is cut off, so 999.9 gives 999; above, 1500 gives 2000, and so does
    // 2500. The second cap is needed because rounding the largest double up from 179.77 to 180
    // units would overflow to infinity.
    return thousands == 0 ? std::trunc(value) : std::min(Round(value, UnitOf(thousands)), largestAmount);
}

double GameHelper::Round(double value, double accuracy) {
    // Narrowing to float absorbs the tiny errors of the division, so that 2.4999999999 is treated
    // as the half 2.5 and goes to 2.
    return std::nearbyint(static_cast<float>(value / accuracy)) * accuracy;
}

std::string GameHelper::GetTimeStringLikeTimer(TimeLeft time, bool withSecond, bool withAnimDevide, bool doubleSpace) {
    // Asked for once, so that both colons of a time with seconds blink together.
    const std::string_view divider = Divider(withAnimDevide, doubleSpace);
    const std::string text = fmt::format("{:02}{}{:02}", time.Hours, divider, time.Minutes);
    return withSecond ? fmt::format("{}{}{:02}", text, divider, time.Seconds) : text;
}

std::string GameHelper::GetTimeStringMinutesSeconds(double time, bool withAnimDevide, bool doubleSpace) {
    const TimeLeft left(time);
    // Hours are folded into the minutes: 1 hour and 2 minutes show as 62.
    const int minutes = left.Hours * 60 + left.Minutes;
    return fmt::format("{:02}{}{:02}", minutes, Divider(withAnimDevide, doubleSpace), left.Seconds);
}

std::string_view GameHelper::GetAnimDivide() {
    return IsColonLit() ? ":" : "  ";
}

std::string_view GameHelper::GetAnimDivideSingle() {
    return IsColonLit() ? ":" : " ";
}

std::string GameHelper::GetTimeStringLikeClock(TimeLeft time, bool withSecond) {
    const std::string text = ClockPart(time.Hours, hourKey) + ' ' + ClockPart(time.Minutes, minuteKey);
    return withSecond ? text + ' ' + ClockPart(time.Seconds, secondKey) : text;
}

std::string GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(TimeLeft time) {
    // Hours are not wrapped at a day: 27 of them give 1 day and 3 hours.
    if (time.Hours >= hoursPerDay)
        return WithUnit(time.Hours / hoursPerDay, dayKey) + ' ' + WithUnit(time.Hours % hoursPerDay, hourKey);
    if (time.Hours > 0)
        return WithUnit(time.Hours, hourKey) + ' ' + WithUnit(time.Minutes, minuteKey);
    return WithUnit(time.Minutes, minuteKey) + ' ' + WithUnit(time.Seconds, secondKey);
}

std::string GameHelper::GetTimeStringLikeDay(double time) {
    // Only full days count: 47 hours give 1, and anything under a day gives 0.
    return WithUnit(TimeLeft(time).Hours / hoursPerDay, dayKey);
}

double GameHelper::ParseStringDateToTimestamp(std::string_view date) {
    const std::vector<std::string_view> words = Words(Trim(date));
    // Any other number of words leaves the day empty, which also keeps words[0] from being read
    // when there are none.
    const auto day = words.size() == 1 || words.size() == 2 ? ParseDay(words[0]) : std::nullopt;
    const auto timeOfDay = ParseTimeOfDay(words.size() == 2 ? words[1] : "0:00");
    if (!day || !timeOfDay)
        throw std::runtime_error(fmt::format("\"{}\" is not a date", date));
    // No time zone is applied, so the text is taken as UTC.
    const auto seconds = (*day + *timeOfDay).time_since_epoch().count();
    // The first moment of 1970 is refused as well, so a returned timestamp is always positive.
    if (seconds <= 0)
        throw std::runtime_error("Invalid start date");
    return static_cast<double>(seconds);
}

std::string GameHelper::ParseTimestampToDateYYYYMMDD(double timestamp) {
    constexpr double endOfYear9999 = 253402300799;
    // Clamped first, so that a huge timestamp cannot leave the range of the whole seconds or of
    // the calendar.
    const std::chrono::seconds seconds(ToInt<int64_t>(std::clamp(timestamp, -endOfYear9999, endOfYear9999)));
    // Rounds down rather than towards zero, so one second before 1970 falls on 1969-12-31.
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(seconds)));
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}
