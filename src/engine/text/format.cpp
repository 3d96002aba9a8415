/*
 * Fills the numbered places of a text with values, each spelt by the pattern in its place.
 * FormatValues cuts out a place, FormatValue::ToString picks the Spell for the type it holds, and
 * a number with a pattern goes on through ReadPattern, PlainDigits and Apply. Rounding, padding
 * and grouping work on decimal digits as text, not on the binary number. Without a style of its
 * own, a call takes its separators from the shared NumberStyle::Current.
 */
#include "engine/text/format.h"

#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/core/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

struct Pattern {
    std::string_view prefix;
    std::string_view suffix;
    size_t wholeDigits = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
    bool grouped = false;
};

// The text must not be empty, which Spell sees to. A letter alone or with a count is tried first:
// D3 pads to three digits, and N alone means groups and two decimals. Otherwise "x00.0#%" gives
// the prefix x, the suffix %, two whole digits and one to two decimals.
Pattern ReadPattern(std::string_view text) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    const auto count = ParseNumber<uint8_t>(text.substr(1));
    if ((count || text.size() == 1) && letter == 'D')
        return {.wholeDigits = count.value_or(1)};
    if ((count || text.size() == 1) && (letter == 'F' || letter == 'N'))
        return {.leastDecimals = count.value_or(2), .mostDecimals = count.value_or(2), .grouped = letter == 'N'};

    const size_t first = std::min(text.find_first_of("0#."), text.size());
    const size_t end = std::min(text.find_first_not_of("0#.,", first), text.size());
    const std::string_view body = text.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    return {.prefix = text.substr(0, first),
            .suffix = text.substr(end),
            .wholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
            .leastDecimals = static_cast<size_t>(std::ranges::count(decimals, '0')),
            .mostDecimals = decimals.size(),
            .grouped = whole.find(',') != whole.npos};
}

// The shortest digits of a number, never with an exponent. Rounding these is what a reader expects: 2.675 gives 2.68.
template <class T>
std::string PlainDigits(T number) {
    // Written out in full, the largest double has 309 digits and the tiniest ones stay below 330
    // characters.
    char digits[400];
    if constexpr (std::is_floating_point_v<T>)
        return {digits, std::to_chars(std::begin(digits), std::end(digits), number, std::chars_format::fixed).ptr};
    else
        return std::to_string(number);
}

void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

std::string Apply(const Pattern& pattern, std::string_view number, const NumberStyle& style) {
    const bool negative = number.starts_with('-');
    number.remove_prefix(negative);
    const size_t point = std::min(number.find('.'), number.size());
    std::string decimals(number.substr(std::min(point + 1, number.size())));
    const bool roundsUp = decimals.size() > pattern.mostDecimals && decimals[pattern.mostDecimals] >= '5';
    decimals.resize(pattern.mostDecimals, '0');

    // Both parts are joined so that a carry can cross the point: 9.996 with two decimals becomes
    // 999, then 1000, and is split again into 10 and 00.
    std::string whole = std::string(number.substr(0, point)) + decimals;
    if (roundsUp)
        AddOne(whole);
    // Judged after rounding, so that -0.001 with two decimals reads 0.00 and not -0.00.
    const bool isZero = whole.find_first_not_of('0') == whole.npos;
    decimals = whole.substr(whole.size() - pattern.mostDecimals);
    whole.resize(whole.size() - pattern.mostDecimals);

    while (decimals.size() > pattern.leastDecimals && decimals.back() == '0')
        decimals.pop_back();
    // A whole part of nothing but zeros is erased entirely, and the padding then restores as many
    // as the pattern wants: "0.#" turns 0.5 into 0.5, "#.#" into .5.
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, pattern.wholeDigits - std::min(pattern.wholeDigits, whole.size()), '0');
    // Going from the right keeps the places still to come valid, however long the separator is:
    // 1234567 is cut at 4, then at 1.
    for (size_t at = whole.size(); pattern.grouped && at > 3;)
        whole.insert(at -= 3, style.groupSeparator);
    return fmt::format("{}{}{}{}{}{}", negative && !isZero ? "-" : "", pattern.prefix, whole,
                       decimals.empty() ? "" : style.decimalSeparator, decimals, pattern.suffix);
}

template <class T>
std::string Spell(T number, std::string_view pattern, const NumberStyle& style) {
    if (!std::isfinite(static_cast<double>(number)))
        return number > 0 ? "Infinity" : number < 0 ? "-Infinity" : "NaN";
    if (pattern.empty())
        return ReplaceAll(fmt::format("{}", number), ".", style.decimalSeparator);
    return Apply(ReadPattern(pattern), PlainDigits(number), style);
}

// Being no template, this one is preferred for a text, which ignores pattern and style.
std::string Spell(std::string_view text, std::string_view, const NumberStyle&) {
    return std::string(text);
}

} // namespace

// A float is spelt as a float: 0.1f gives 0.1, where widened to a double it would give
// 0.10000000149011612.
std::string FormatValue::ToString(std::string_view pattern, const NumberStyle& style) const {
    return std::visit([pattern, &style](auto held) { return Spell(held, pattern, style); }, value);
}

std::string FormatValue::ToString(std::string_view pattern) const {
    return ToString(pattern, NumberStyle::Current());
}

NumberStyle& NumberStyle::Current() {
    static NumberStyle style;
    return style;
}

// Numbers are written the English way again, as a new run starts.
FORGOTTEN_WITH_THE_RUN([] { NumberStyle::Current() = {}; });

std::string FormatValues(std::string_view text, std::initializer_list<FormatValue> values) {
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        const bool doubled = (letter == '{' || letter == '}') && text.substr(at + 1).starts_with(letter);
        const size_t close = letter == '{' && !doubled ? text.find('}', at) : text.npos;
        if (close == text.npos) {
            result += letter;
            at += doubled;
            continue;
        }
        const std::string_view place = text.substr(at + 1, close - at - 1);
        const size_t colon = std::min(place.find(':'), place.size());
        if (const auto index = ParseNumber<size_t>(place.substr(0, colon)); index && *index < values.size()) {
            // Without a colon both bounds meet at the end of the place, which leaves an empty
            // pattern.
            result += values.begin()[*index].ToString(place.substr(std::min(colon + 1, place.size())));
            at = close;
        } else {
            Log::Fault("No value for {{{}}} in \"{}\"", place, text);
            // Only the brace is copied here; the next rounds copy the rest of the place as plain
            // text.
            result += letter;
        }
    }
    return result;
}
