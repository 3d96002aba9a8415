#include "engine/ui/text.h"

#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/scene/binder.h"
#include "engine/text/font.h"
#include "engine/text/paragraph.h"
#include "engine/text/text_source.h"

REGISTER_WIDGET(Text);

namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
// In ems. A line takes more room than its letters do, but a tight box need only hold the letters.
constexpr float lineHeight = 1.2f;
constexpr float letterHeight = 1;
// The typeface is a little thin beside the art's ink lines, so every letter is grown by this many ems.
constexpr float plumpness = 0.015f;
// In canvas units. The slack lets a box hold the words whose size it was given, whatever the rounding.
constexpr float shrinkStep = 1;
constexpr float slack = 0.01f;

std::optional<std::string> LookUp(const std::string& key) {
    return TextSource::lookUp && !key.empty() ? TextSource::lookUp(key) : key;
}

// An outline lies under its letter too, and would muddy a fading one if it did not fade sooner.
Color Beneath(Color letter, Color outline) {
    return outline.WithAlpha(outline.a * letter.a * letter.a);
}

} // namespace

// The words as they were last fitted into a room. Lengths are in canvas units.
struct Text::Shaped {
    Paragraph paragraph;
    bool isStale = true;
    Vec2 room{0};
    float fontSize = 0;
    float outline = 0;
    float lineStep = 0;
    bool overflows = false;

    float Width() const { return paragraph.Lines().empty() ? 0 : paragraph.Width() * fontSize + 2 * outline; }
    float Height(float ofOneLine) const { return BaselineSpan() + ofOneLine * fontSize; }
    float BaselineSpan() const {
        return static_cast<float>(std::max<size_t>(paragraph.Lines().size(), 1) - 1) * lineStep;
    }
    float EmsAcross() const { return (room.x + slack / 2 - 2 * outline) / fontSize; }
    bool FitsAcross() const { return Width() <= room.x + slack; }
    bool FitsDown() const { return Height(letterHeight) <= room.y + slack; }
};

Text::Text() : Arranger(*node), shaped(std::make_unique<Shaped>()) {}

Text::~Text() = default;

void Text::Fields(Binder& b) {
    Graphic::Fields(b);
    b("text", text)("key", key)("font", fontSize)("minFont", minFontSize)("spacing", lineSpacing)("maxWidth", maxWidth);
    b("outline", outline)("outlineColor", outlineColor)("align", align)("valign", verticalAlign);
    b("wrap", wraps)("markup", markup);
}

void Text::OnBound() {
    if (!LookUp(key))
        ThrowBadValue(key, "a text key");
    if (!key.empty())
        SetKey(key);
    Reshape();
}

void Text::SetText(std::string value) {
    key.clear();
    Show(std::move(value));
}

void Text::SetKey(std::string value) {
    key = std::move(value);
    if (!std::exchange(followsLanguage, true)) {
        TextSource::ChangedEvent.Add(this, [this] {
            if (!key.empty())
                SetKey(key);
        });
    }
    const auto words = LookUp(key);
    if (!words)
        Log::Fault("There is no text \"{}\"", key);
    Show(words.value_or(key));
}

void Text::Show(std::string words) {
    if (words == text)
        return;
    text = std::move(words);
    Reshape();
}

void Text::SetFontSize(float size) {
    if (std::exchange(fontSize, size) != size)
        Reshape();
}

void Text::SetMarkup(bool on) {
    if (std::exchange(markup, on) != on)
        Reshape();
}

Vec2 Text::PreferredSize() {
    const float unit = CanvasUnit();
    const Shaped& words = Shape(unit);
    return Vec2(words.Width(), words.Height(lineHeight)) * unit;
}

bool Text::Overflows() {
    return Shape(CanvasUnit()).overflows;
}

// Words in a box of a given size are not even measured until they are drawn.
void Text::Reshape() {
    shaped->isStale = true;
    if (SizesNode())
        node->InvalidateArrangement();
}

void Text::Arrange() {
    if (SizesNode())
        node->FitTo(PreferredSize());
}

const Text::Shaped& Text::Shape(float unit) {
    const Vec2 room(node->HasOwnSize(0) ? node->Size().x / unit : (maxWidth > 0 ? maxWidth : unlimited),
                    node->HasOwnSize(1) ? node->Size().y / unit : unlimited);
    Shaped& words = *shaped;
    if (std::exchange(words.isStale, false))
        words.paragraph.SetText(text, markup);
    else if (words.room == room)
        return words;
    words.room = room;

    const float largest = std::max(fontSize, shrinkStep);
    const float least = std::clamp(minFontSize, shrinkStep, largest);
    for (words.fontSize = largest;; words.fontSize = std::max(least, words.fontSize - shrinkStep)) {
        words.outline = outline * words.fontSize / largest;
        words.lineStep = lineHeight * lineSpacing * words.fontSize;
        words.paragraph.Wrap(wraps ? words.EmsAcross() : unlimited);
        words.overflows = !words.FitsAcross() || !words.FitsDown();
        if (!words.overflows || words.fontSize <= least)
            break;
    }
    // Cutting a word is the last resort, and helps only where there is room for another line.
    if (wraps && !words.FitsAcross()) {
        words.paragraph.Wrap(words.EmsAcross(), Paragraph::LongWords::Cut);
        if (!words.FitsDown())
            words.paragraph.Wrap(words.EmsAcross());
    }
    return words;
}

void Text::Draw(Painter& painter, const DrawState& state) {
    if (text.empty() || color.a <= 0)
        return;
    // All outlines go under all letters, so that none bites into a neighbour.
    if (outline > 0)
        DrawLetters(painter, state, Layer::Outline);
    DrawLetters(painter, state, Layer::Fill);
}

void Text::DrawLetters(Painter& painter, const DrawState& state, Layer layer) {
    const Shaped& words = Shape(state.canvasUnit);
    const float em = words.fontSize * state.canvasUnit;
    const Affine toScreen = state.toScreen * Affine::From(Vec2(0), 0, Vec2(em));
    const int rasterSize = Font::RasterSizeFor(std::max(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)));

    // From here on in ems. It is the capitals that are centred in a line, since that is what the eye goes by.
    const Rect box{node->LocalRect().min / em, node->LocalRect().max / em};
    const float edge = words.outline / words.fontSize;
    const float across = static_cast<float>(align) / 2;
    const float down = static_cast<float>(verticalAlign) / 2;
    const float top = box.max.y - down * (box.Size().y - words.Height(lineHeight) / words.fontSize);
    float baseline = top - (lineHeight + Font::CapHeight()) / 2;

    for (const Paragraph::Line& line : words.paragraph.Lines()) {
        const auto letters = words.paragraph.LettersOf(line);
        const float left = Lerp(box.min.x + edge, box.max.x - edge - line.width, across);
        for (const Paragraph::Letter& letter : letters) {
            const float weight = letter.bold ? Paragraph::boldness : 0;
            const Vec2 pen(left + letter.left - letters.front().left + weight, baseline);
            const Color tint = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
            const bool isOutline = layer == Layer::Outline;
            const Font::Glyph* glyph =
                Font::GlyphOf(letter.code, rasterSize, weight + (isOutline ? edge : plumpness), state.lettersMayWait);
            if (glyph && glyph->frame.texture) {
                painter.Quad(glyph->frame, toScreen, {pen + glyph->box.min, pen + glyph->box.max},
                             {isOutline ? Beneath(state.Faded(tint), outlineColor) : state.Faded(tint)});
            }
        }
        baseline -= words.lineStep / words.fontSize;
    }
}
