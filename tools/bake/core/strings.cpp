/*
 * Small text helpers for the bake. Trim, Lines and Words return views into the caller's text,
 * which must outlive them.
 */
#include "bake/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    // For " a b " the first is 1 and the last 3, so three characters remain: "a b". Text of blanks
    // alone gives an empty view.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        // The last line needs no newline. "a\n\nb" gives "a", "" and "b", while "a\n" gives just
        // "a".
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        // After the last word `end` is npos, the search finds nothing and the loop ends.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Goes on behind the inserted text, so replacing "a" with "aa" does not feed on itself.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<double> ToNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters fail, as in "12px", and so do "inf" and "nan", which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace bake
