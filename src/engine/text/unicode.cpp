/*
 * Converts between UTF-8 and single code points, and changes case by way of these, with utf8proc
 * doing the work on each letter.
 */
#include "engine/text/unicode.h"

#include "engine/core/strings.h"

#include <utf8proc.h>

namespace {

// The map gives one letter for each, so a change that needs two, as in ToUpper, must be made
// before this.
std::string MapLetters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters)
        letter = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(letter)));
    return EncodeUtf8(letters);
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        utf8proc_int32_t letter = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &letter);
        letters += length > 0 ? static_cast<char32_t>(letter) : U'\uFFFD';
        // After a bad byte only that byte is skipped, so the letters behind it survive: a, 0xFF, b
        // decodes to three letters.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        uint8_t bytes[4];
        // The call returns how many bytes it wrote, one to four, or 0 for a value beyond Unicode,
        // which then adds nothing.
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(letter), bytes));
    }
    return text;
}

std::string ToUpper(std::string_view text) {
    // The sharp s has a capital form, but few fonts and fewer readers know it.
    return MapLetters(ReplaceAll(text, "ß", "ss"), utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, utf8proc_tolower);
}
