#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/device.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/layout.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"
#include "engine/text/paragraph.h"
#include "engine/text/text_source.h"
#include "engine/text/unicode.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

namespace {

std::string LinesOf(const Paragraph& paragraph) {
    std::u32string shown;
    for (const Paragraph::Line& line : paragraph.Lines()) {
        for (const Paragraph::Letter& letter : paragraph.LettersOf(line))
            shown += letter.code;
        shown += U'|';
    }
    return EncodeUtf8(shown);
}

Paragraph Wrapped(std::string_view text, float width = 100, bool markup = true) {
    Paragraph paragraph;
    paragraph.SetText(text, markup);
    paragraph.Wrap(width);
    return paragraph;
}

TEST(Paragraph, BreaksAtSpacesHyphensAndLineBreaks) {
    const float width = Wrapped("ooo ooo").Width() + 0.1f;
    const std::pair<const char*, const char*> cases[] = {
        {"ooo ooo   ooo", "ooo ooo|ooo|"},     {"oo\n\noo", "oo||oo|"},
        {"oooo-oooo", "oooo-|oooo|"},          {"oooo -1000", "oooo|-1000|"},
        {"o oooooooooo o", "o|oooooooooo|o|"}, {"oo ooo\u00a0ooo", "oo|ooo\u00a0ooo|"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf(Wrapped(text, width)), lines);
}

TEST(Paragraph, ObeysItsTagsAndShowsAllOthers) {
    const Paragraph styled = Wrapped("<color=#ff0000>a<color=#00ff0080><b>b</b></color>c</color>d</color>");
    ASSERT_EQ(LinesOf(styled), "abcd|");
    const auto letters = styled.LettersOf(styled.Lines()[0]);
    EXPECT_EQ(letters[1].color, Color::Hex(0x00ff00, 128 / 255.0f));
    EXPECT_EQ(letters[2].color, Color::Hex(0xff0000));
    EXPECT_FALSE(letters[3].color);
    EXPECT_TRUE(letters[1].bold && !letters[2].bold);

    EXPECT_EQ(LinesOf(Wrapped("1<2 <color=#red> <")), "1<2 <color=#red> <|");
    EXPECT_EQ(LinesOf(Wrapped("<b>me</b>", 100, false)), "<b>me</b>|");
}

TEST(Font, KernsAndKnowsItsLetters) {
    EXPECT_LT(Font::Kerning(U'A', U'V'), -0.01f);
    EXPECT_NEAR(Font::Kerning(U'H', U'H'), 0, 0.003f);
    EXPECT_TRUE(Font::HasGlyph(U'Ж'));
    EXPECT_FALSE(Font::HasGlyph(U'漢'));
}

// How many strokes a row of the letter's ink crosses, so far up its ink from the bottom.
int StrokesAcross(char32_t letter, float upTheInk) {
    const Pixels ink = Painter::Read(Font::GlyphOf(letter, 96, 0)->frame);
    const int margin = 1;
    const int y = ink.height - margin - 1 - ToInt(upTheInk * static_cast<float>(ink.height - 2 * margin - 1));
    int strokes = 0;
    bool inStroke = false;
    for (int x = 0; x < ink.width; ++x) {
        const bool inked = ink.At(x, y).a > UINT8_MAX / 2;
        strokes += inked && !inStroke;
        inStroke = inked;
    }
    return strokes;
}

// The narrowest stroke that a row of the letter's ink crosses, so far up its ink from the bottom, in pixels of a
// letter drawn at a size where a pixel is a small share of a stroke.
int ThinnestStrokeAcross(char32_t letter, float upTheInk) {
    const Pixels ink = Painter::Read(Font::GlyphOf(letter, 192, 0)->frame);
    const int margin = 1;
    const int y = ink.height - margin - 1 - ToInt(upTheInk * static_cast<float>(ink.height - 2 * margin - 1));
    int thinnest = ink.width;
    int stroke = 0;
    for (int x = 0; x <= ink.width; ++x) {
        if (x < ink.width && ink.At(x, y).a > UINT8_MAX / 2) {
            ++stroke;
        } else if (stroke > 0) {
            thinnest = std::min(thinnest, std::exchange(stroke, 0));
        }
    }
    return thinnest;
}

// Russian small letters read as Russian: т stands on one stem, not the three of the handwritten m-like form, and и
// has its diagonal between two stems, where the handwritten one is a u. They stand as tall as the Latin ones, and
// their stems are as thick, so that a Russian word weighs as much as a Latin one beside it.
TEST(Font, DrawsCyrillicUprightAndAsTallAsLatin) {
    const std::tuple<char32_t, float, int> cases[] = {{U'т', 0.15f, 1}, {U'и', 0.5f, 3}, {U'п', 0.15f, 2}};
    for (const auto& [letter, upTheInk, strokes] : cases)
        EXPECT_EQ(StrokesAcross(letter, upTheInk), strokes) << EncodeUtf8(std::u32string(1, letter));
    const auto inkHeight = [](char32_t letter) { return Font::GlyphOf(letter, 96, 0)->box.Size().y; };
    EXPECT_NEAR(inkHeight(U'х'), inkHeight(U'x'), 0.02f);
    EXPECT_EQ(Font::Kerning(U'a', U'т'), 0) << "Letters of two faces";

    const int latinStem = ThinnestStrokeAcross(U'n', 0.5f);
    for (const char32_t letter : std::u32string_view(U"пиштгП"))
        EXPECT_NEAR(ThinnestStrokeAcross(letter, 0.5f), latinStem, 1) << EncodeUtf8(std::u32string(1, letter));
}

TEST(Font, AGlyphKeepsItsPlaceAndPictureWhileTheSheetGrows) {
    // Large outlined letters, a few to a row of the sheet, so that these make it grow more than once.
    constexpr int size = 192;
    constexpr float outline = 0.1f;
    const Font::Glyph first = *Font::GlyphOf(U'Ж', size, outline);
    const Pixels drawn = Painter::Read(first.frame);
    // Put on the sheet after the sheet was last on the screen, so still to be sent there when the sheet grows.
    const Font::Glyph unsent = *Font::GlyphOf(U'A', size, outline);
    for (char32_t letter = U'B'; letter <= U'Z'; ++letter)
        Font::GlyphOf(letter, size, outline);

    const Font::Glyph& again = *Font::GlyphOf(U'Ж', size, outline);
    EXPECT_GT(again.frame.texture->Size().y, 2 * first.frame.texture->Size().y);
    EXPECT_EQ(again.frame.texture, Font::GlyphOf(U'Z', size, outline)->frame.texture) << "One sheet holds them all";
    EXPECT_EQ(again.frame.pixels.min, first.frame.pixels.min) << "It was not drawn again";
    EXPECT_EQ(Painter::Read(again.frame).data, drawn.data);
    // The taller sheet first, so that the shorter one is sent its letter by the growth alone.
    ASSERT_NE(unsent.frame.texture, again.frame.texture);
    const Pixels onTheTallerSheet = Painter::Read(Font::GlyphOf(U'A', size, outline)->frame);
    EXPECT_EQ(onTheTallerSheet.data, Painter::Read(unsent.frame).data);
}

// The first sheet is shorter than the largest letters with their widest outline, so the first of them grows it more
// than once, and the letters after it find their places below.
TEST(Font, ALetterTallerThanTheSheetGrowsItAsFarAsItNeeds) {
    constexpr int size = 192;
    const Font::Glyph tall = *Font::GlyphOf(U'Ж', size, 1);
    const Pixels drawn = Painter::Read(tall.frame);
    EXPECT_GT(tall.frame.pixels.Size().y, 2 * 128);
    EXPECT_LE(tall.frame.pixels.max.y, tall.frame.texture->Size().y);
    for (char32_t letter = U'A'; letter <= U'H'; ++letter) {
        const Font::Glyph& next = *Font::GlyphOf(letter, size, 1);
        EXPECT_LE(next.frame.pixels.max.y, next.frame.texture->Size().y);
    }
    const Font::Glyph& again = *Font::GlyphOf(U'Ж', size, 1);
    EXPECT_EQ(again.frame.pixels.min, tall.frame.pixels.min);
    EXPECT_EQ(Painter::Read(again.frame).data, drawn.data);
}

// The frame whose letter makes the sheet grow uploads that letter alone: the taller sheet takes over what the shorter
// one holds on the device, however much that is.
TEST(Font, ALetterThatGrowsTheSheetUploadsOnlyItself) {
    constexpr int size = 192;
    // No other test outlines letters so, so each of these is drawn anew, whatever the sheet holds already.
    constexpr float outline = 0.05f;
    std::shared_ptr<Texture> sheet;
    int growths = 0;
    for (const char32_t letter : std::u32string_view(U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) {
        const int64_t uploaded = Texture::PixelsUploaded();
        const Font::Glyph& glyph = *Font::GlyphOf(letter, size, outline);
        Painter::Read(glyph.frame);
        const Vec2 drawn = glyph.frame.pixels.Size();
        EXPECT_EQ(Texture::PixelsUploaded() - uploaded, ToInt(drawn.x * drawn.y))
            << "Letter " << EncodeUtf8(std::u32string(1, letter)) << " on a sheet " << glyph.frame.texture->Size().y
            << " tall";
        growths += sheet && glyph.frame.texture->Size().y > sheet->Size().y;
        sheet = glyph.frame.texture;
        if (growths == 2)
            break;
    }
    EXPECT_EQ(growths, 2);
}

// A frame of the window spends only so long on new letters, and draws the rest in the frames after; a picture that is
// kept has all of them at once.
TEST(Text, NewLettersMayWaitForTheNextFramesButNeverInAPicture) {
    Content::Mount("tests/engine/drawing");
    const Ref<Text> text = Layout("words").Spawn()->Find("Narrow")->Get<Text>();
    text->SetText("Lamps glow over the quiet fen: ЖЗЛФ 0123456789");
    const auto triangles = [] {
        Scene::Arrange();
        Painter painter;
        Renderer::Record(painter);
        return painter.Triangles();
    };
    const auto picture = [&] {
        return Pixels::FromPng(Renderer::ToPng(Renderer::Capture(*text->node, text->node->Size())));
    };
    // A quad for each letter, spaces aside, and one beneath it for its outline, which the default style gives.
    constexpr int quads = 2 * 39;

    std::vector<int> drawn;
    for (int frame = 0; frame < 100; ++frame) {
        Engine::Step(1.0 / 60);
        drawn.push_back(triangles());
    }
    EXPECT_EQ(drawn.back(), 2 * quads);
    EXPECT_GT(std::ranges::find(drawn, drawn.back()) - drawn.begin(), 2) << "Those letters take some milliseconds";
    EXPECT_TRUE(std::ranges::is_sorted(drawn)) << "None is lost on the way";

    // Larger, they are drawn anew.
    text->SetFontSize(60);
    Engine::Step(1.0 / 60);
    EXPECT_LT(triangles(), 2 * quads);
    const Pixels atOnce = picture();
    for (int frame = 0; frame < 100; ++frame)
        Engine::Step(1.0 / 60);
    EXPECT_EQ(picture().data, atOnce.data);
}

TEST(Text, GrowsWrapsAndShrinksWithoutAVideoDevice) {
    // Unless an earlier test in this process has opened it.
    const bool wasOpen = Device::IsOpen();
    Content::Mount("tests/engine/drawing");
    const Ref<Node> root = Layout("words").Spawn();
    const auto show = [&](std::string_view name, std::string words) {
        const Ref<Text> text = root->Find(name)->Get<Text>();
        text->SetText(std::move(words));
        Scene::Arrange();
        return text;
    };

    const Vec2 line = show("Free", "Lamps in the fen")->node->Size();
    EXPECT_GT(line.x, 200);
    EXPECT_EQ(show("Narrow", "Lamps in the fen")->node->Size(), Vec2(200, 2 * line.y));

    for (const char* name : {"Boxed", "Capped"}) {
        const Ref<Text> text = show(name, "Lamps in the fen");
        EXPECT_NEAR(text->PreferredSize().x, 195, 5) << name;
        EXPECT_FALSE(text->Overflows()) << name;
        EXPECT_TRUE(show(name, "Lamps in the fen, and more lamps, and yet more lamps")->Overflows()) << name;
        EXPECT_FLOAT_EQ(show(name, "Fen")->PreferredSize().y, line.y * 40 / 30) << name;
    }
    EXPECT_EQ(Device::IsOpen(), wasOpen);
}

TEST(Text, FollowsItsKeyUntilGivenWords) {
    Content::Mount("tests/engine/drawing");
    std::optional<std::string> greeting;
    // The game's own words come back after the test.
    struct Borrowed {
        decltype(TextSource::lookUp) lent = TextSource::lookUp;
        ~Borrowed() { TextSource::lookUp = std::move(lent); }
    } const borrowed;
    TextSource::lookUp = [&](std::string_view key) { return key == "Greeting" ? greeting : std::nullopt; };
    EXPECT_THROW(Layout("keyed").Spawn(), std::runtime_error);

    greeting = "Hello";
    const Ref<Text> text = Layout("keyed").Spawn<Text>();
    greeting = "Hallo";
    TextSource::ChangedEvent.Raise();
    EXPECT_EQ(text->GetText(), "Hallo");

    text->SetText("12");
    TextSource::ChangedEvent.Raise();
    EXPECT_EQ(text->GetText(), "12");

    text->SetKey("Farewell");
    EXPECT_EQ(Log::TakeFaultCount(), 1);
}

} // namespace
