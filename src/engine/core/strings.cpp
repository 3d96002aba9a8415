/*
 * Cuts, rebuilds and compares text byte by byte. The loops work by shrinking their own view of
 * what is left.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr std::string_view whiteSpace = " \t\r\n\f\v";
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    // What follows the last separator counts even when empty: "a,,b" gives "a", "" and "b", and an
    // empty text gives one empty part.
    parts.push_back(text);
    return parts;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // Trimming first means that the word cut off next is never empty, so each pass shortens the
    // text.
    while (!(text = Trim(text)).empty()) {
        words.push_back(text.substr(0, text.find_first_of(whiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever. What was put in is not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
