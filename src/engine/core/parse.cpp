/*
 * Turns text into plain values, and throws an error quoting the text when it does not fit. The
 * vectors and Insets share ParseNumbers, which fills a fixed array and returns how many numbers it
 * met; callers must check that count before they index with it.
 */
#include "engine/core/parse.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

void ThrowBadValue(std::string_view text, std::string_view expected) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, expected));
}

void Parse(std::string_view text, bool& value) {
    if (text != "true" && text != "false")
        ThrowBadValue(text, "true or false");
    value = text == "true";
}

void Parse(std::string_view text, std::string& value) {
    value = text;
}

namespace {

constexpr std::string_view whiteSpace = " \t\r\n\f\v";

// Reads the numbers of a value as Parse of a vector does, but into a few places and without taking memory, for values
// that layouts give by the thousand. Gives how many there were; the first `most` of them are kept.
template <size_t most>
size_t ParseNumbers(std::string_view text, std::array<float, most>& numbers) {
    size_t count = 0;
    const auto take = [&](std::string_view item) {
        float number = 0;
        Parse(Trim(item), number);
        // Surplus numbers are still parsed and counted, so "1 2 3" for a Vec2 gives 3 and is
        // refused, not cut short.
        if (count < most)
            numbers[count] = number;
        ++count;
    };
    if (text.find(',') == text.npos) {
        while (!(text = Trim(text)).empty()) {
            const std::string_view word = text.substr(0, text.find_first_of(whiteSpace));
            take(word);
            text.remove_prefix(word.size());
        }
    } else {
        // The text after the last comma is an item too: "1,2," has three, the last one empty.
        for (size_t end; (end = text.find(',')) != text.npos; text.remove_prefix(end + 1))
            take(text.substr(0, end));
        take(text);
    }
    return count;
}

} // namespace

void Parse(std::string_view text, Vec2& value) {
    std::array<float, 2> n{};
    const size_t count = ParseNumbers(text, n);
    if (count != 1 && count != 2)
        ThrowBadValue(text, "one or two numbers");
    // For "5" the count is 1 and both places read n[0]; for "5 6" the second reads n[1].
    value = {n[0], n[count - 1]};
}

void Parse(std::string_view text, Vec3& value) {
    std::array<float, 3> n{};
    const size_t count = ParseNumbers(text, n);
    if (count != 2 && count != 3)
        ThrowBadValue(text, "two or three numbers");
    value = {n[0], n[1], count == 3 ? n[2] : 0};
}

void Parse(std::string_view text, Insets& value) {
    std::array<float, 4> n{};
    const size_t count = ParseNumbers(text, n);
    // "8 4" gives 8 at left and right, 4 at top and bottom.
    if (count == 4)
        value = {n[0], n[1], n[2], n[3]};
    else if (count == 1 || count == 2)
        value = {n[0], n[count - 1], n[0], n[count - 1]};
    else
        ThrowBadValue(text, "one, two or four numbers");
}

void Parse(std::string_view text, Color& value) {
    const bool hasAlpha = text.size() == 9;
    const char* const end = text.data() + text.size();
    uint32_t digits = 0;
    // The length is checked first, so indexing stays inside the text. from_chars stops at the
    // first character that is no hex digit, so "#12345g" ends short of `end` and is refused. Eight
    // digits at most always fit 32 bits.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(&text[1], end, digits, 16).ptr != end)
        ThrowBadValue(text, "a colour like #rrggbb");
    // "#ff000080" leaves ff0000 after the shift, and its low byte 0x80 gives an opacity of 128 /
    // 255, about 0.5.
    value = hasAlpha ? Color::Hex(digits >> 8, (digits & 0xff) / 255.0f) : Color::Hex(digits);
}
