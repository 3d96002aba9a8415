/*
 * Turns a text into letters measured along one endless line, then cuts that row into lines.
 * SetText decodes the text, obeys its tags through Style and gives each letter its position,
 * weight and colour. Wrap then asks EndOfLine for one end after another and stores ranges of
 * letters, so it can run again for another width without measuring anew. SetText drops the old
 * lines, so Wrap has to follow it before Lines or Width mean anything.
 */
#include "engine/text/paragraph.h"

#include "engine/core/parse.h"
#include "engine/text/font.h"
#include "engine/text/unicode.h"

namespace {

// The tags that are open at some point of a text.
struct Style {
    // A stack, so that a closing tag brings back the colour around it. Bold is a count for the
    // same reason, and a closing tag too many changes neither.
    std::vector<Color> colors;
    int bold = 0;

    // Obeys the tag that the text starts with, and gives its length; 0 where there is none.
    size_t ReadTag(std::u32string_view text) {
        const size_t end = text.front() == U'<' ? text.find(U'>') : text.npos;
        return end != text.npos && Obey(EncodeUtf8(text.substr(1, end - 1))) ? end + 1 : 0;
    }

    bool Obey(std::string_view tag) {
        if (tag == "b" || tag == "/b")
            bold = std::max(0, bold + (tag == "b" ? 1 : -1));
        else if (tag == "/color")
            colors.resize(std::max<size_t>(colors.size(), 1) - 1);
        else if (IsColorTag(tag))
            Parse(tag.substr(tag.find('#')), colors.emplace_back());
        else
            return false;
        return true;
    }

    static bool IsColorTag(std::string_view tag) {
        // The digits are checked before Parse sees them, so a malformed colour stays visible as
        // text.
        constexpr std::string_view start = "color=#";
        const std::string_view digits = tag.starts_with(start) ? tag.substr(start.size()) : "";
        return (digits.size() == 6 || digits.size() == 8) &&
               digits.find_first_not_of("0123456789abcdefABCDEF") == digits.npos;
    }
};

} // namespace

void Paragraph::SetText(std::string_view text, bool markup) {
    letters.clear();
    lines.clear();
    const std::u32string codes = DecodeUtf8(text);
    Style style;
    for (std::u32string_view rest = codes; !rest.empty();) {
        const size_t tagLength = markup ? style.ReadTag(rest) : 0;
        // A tag adds no letter, so kerning reaches across it. A bracket that starts no known tag
        // is measured like any other letter.
        if (tagLength == 0) {
            const char32_t code = rest.front();
            const float left = letters.empty() ? 0 : letters.back().right + Font::Kerning(letters.back().code, code);
            const float width = Font::Advance(code) + (style.bold > 0 ? 2 * boldness : 0);
            const auto color = style.colors.empty() ? std::nullopt : std::optional(style.colors.back());
            letters.push_back({code, left, left + width, style.bold > 0, color});
        }
        rest.remove_prefix(std::max<size_t>(tagLength, 1));
    }
}

void Paragraph::Wrap(float width, LongWords longWords) {
    lines.clear();
    // Each round moves on by at least one letter: EndOfLine returns the first index itself only at
    // a line break, which is then stepped over. Two breaks in a row thus give an empty line.
    for (size_t first = 0; first < letters.size();) {
        const size_t end = EndOfLine(first, width, longWords);
        const bool atLineBreak = end < letters.size() && letters[end].code == U'\n';
        size_t last = end;
        // Spaces before a break count neither as letters nor as width of the line, but those at
        // the very end of the text stay.
        while (end < letters.size() && last > first && letters[last - 1].code == U' ')
            --last;
        lines.push_back({first, last - first, last > first ? letters[last - 1].right - letters[first].left : 0});
        first = atLineBreak ? end + 1 : end;
    }
}

size_t Paragraph::EndOfLine(size_t first, float width, LongWords longWords) const {
    std::optional<size_t> lastChance;
    for (size_t index = first; index < letters.size(); ++index) {
        const Letter& letter = letters[index];
        if (letter.code == U'\n')
            return index;
        // The first letter is taken however narrow the line is, or Wrap would stand still. Spaces
        // may hang over the edge, as Wrap trims them.
        if (index == first || letter.code == U' ')
            continue;
        // Noted before the width is tested, since the letter that sticks out may itself start the
        // next line. In "ab cd" with room for four letters, d is too far right and the line ends
        // before c.
        if (MayBreakBefore(index))
            lastChance = index;
        if (letter.right - letters[first].left > width && (lastChance || longWords == LongWords::Cut))
            return lastChance.value_or(index);
    }
    return letters.size();
}

// A hyphen that starts a word is a minus, and stays with its number.
bool Paragraph::MayBreakBefore(size_t index) const {
    // The index must be at least 1, which EndOfLine ensures by passing over a line's first letter.
    const char32_t before = letters[index - 1].code;
    return before == U' ' || (before == U'-' && index > 1 && letters[index - 2].code > U' ');
}

float Paragraph::Width() const {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
}
