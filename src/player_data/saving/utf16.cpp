/*
 * Converts text between UTF-8 and little-endian UTF-16 bytes. ToUtf16 widens the leading ASCII run
 * directly and decodes only the rest, while FromUtf16 gathers whole letters before encoding them.
 */
#include "player_data/saving/utf16.h"

#include "engine/text/unicode.h"

#include <algorithm>

namespace {

// A letter past the first 65536 is written as a pair of units, ten bits in each.
constexpr char32_t firstPaired = 0x10000;
constexpr char32_t highHalf = 0xD800;
constexpr char32_t lowHalf = 0xDC00;
constexpr int halfBits = 10;
constexpr char32_t halfMask = (1 << halfBits) - 1;

// Clearing the low ten bits leaves the marker of the half: 0xD83D becomes 0xD800.
bool IsHalf(char32_t unit, char32_t half) {
    return (unit & ~halfMask) == half;
}

void Append(std::string& bytes, char32_t unit) {
    bytes += static_cast<char>(unit & 0xff);
    bytes += static_cast<char>(unit >> 8);
}

} // namespace

std::string ToUtf16(std::string_view utf8) {
    // Saves are nearly always plain ASCII, and are written every few seconds.
    const size_t plain = std::ranges::find_if(utf8, [](unsigned char c) { return c > 0x7f; }) - utf8.begin();
    // The zeros already supply the high byte of each ASCII unit, so the loop writes only the even
    // positions.
    std::string bytes(2 * plain, '\0');
    for (size_t index = 0; index < plain; ++index)
        bytes[2 * index] = utf8[index];

    for (const char32_t letter : DecodeUtf8(utf8.substr(plain))) {
        if (letter < firstPaired) {
            Append(bytes, letter);
        } else {
            // For U+1F600, 0xF600 >> 10 is 0x3D, giving 0xD83D, and the low ten bits are 0x200,
            // giving 0xDE00.
            Append(bytes, highHalf | (letter - firstPaired) >> halfBits);
            Append(bytes, lowHalf | (letter & halfMask));
        }
    }
    return bytes;
}

std::optional<std::string> FromUtf16(std::string_view bytes) {
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    std::u32string letters;
    for (size_t index = 0; index < bytes.size(); index += 2) {
        const char32_t unit = static_cast<uint8_t>(bytes[index]) | static_cast<uint8_t>(bytes[index + 1]) << 8;
        // A low half completes the high half just before it; a half without its partner is passed
        // on as it is.
        if (IsHalf(unit, lowHalf) && !letters.empty() && IsHalf(letters.back(), highHalf))
            letters.back() = firstPaired + ((letters.back() & halfMask) << halfBits | (unit & halfMask));
        else
            letters += unit;
    }
    return EncodeUtf8(letters);
}
