#pragma once

#include "engine/core/math.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// A text as measured letters, broken into lines. Lengths are in ems.
class Paragraph {
public:
    // The typeface has one weight, so a bold letter is the same letter grown by this much all round.
    static constexpr float boldness = 0.018f;

    struct Letter {
        char32_t code;
        float left; // As if the whole text were one line.
        float right;
        bool bold;
        std::optional<Color> color;
    };
    struct Line {
        size_t first;
        size_t count;
        float width;
    };

    // With markup, `<color=#RRGGBB[AA]>` and `<b>` style what they enclose. Anything else in brackets is just text.
    void SetText(std::string_view text, bool markup);

    // Lines end at line breaks and, to stay within the width, at spaces and after hyphens. A word that is wider still
    // either sticks out or is cut in two.
    enum class LongWords { Keep, Cut };
    void Wrap(float width, LongWords longWords = LongWords::Keep);

    const std::vector<Line>& Lines() const { return lines; }
    std::span<const Letter> LettersOf(const Line& line) const { return {letters.data() + line.first, line.count}; }
    float Width() const;

private:
    size_t EndOfLine(size_t first, float width, LongWords longWords) const;
    bool MayBreakBefore(size_t index) const;

    std::vector<Letter> letters;
    std::vector<Line> lines;
};
