#pragma once

#include "engine/assets/sprite.h"

// The game's typeface, font.ttf in the content, with its Cyrillic letters from cyrillic.ttf. Lengths are in ems:
// fractions of the font size.
class Font {
public:
    // A letter that the typeface lacks shows as a question mark.
    static bool HasGlyph(char32_t letter);

    // Measuring. It needs no video device, and each answer is worked out only once.
    static float Advance(char32_t letter);
    static float Kerning(char32_t left, char32_t right);
    static float CapHeight();

    // A letter's picture, and where that lies from the pen on the baseline. A blank letter has no texture.
    struct Glyph {
        SpriteFrame frame;
        Rect box;
    };
    // Which of a few sizes to draw letters from, so that they are sharp when an em is so many pixels on the screen.
    static int RasterSizeFor(float pixelsPerEm);
    // The letter in white, grown by so much all round; it holds for good. Drawing a letter for the first time takes a
    // while, up to a quarter of a millisecond for a large outline, so a frame spends only so long on new letters: past
    // that, one that may wait comes back null, and is drawn in a later frame.
    static constexpr double mostDrawingAFrame = 0.001;
    static const Glyph* GlyphOf(char32_t letter, int rasterSize, float growth, bool mayWait = false);
    // Lets go of every letter drawn, as a new run has none. Only while no text is on show.
    static void ForgetDrawnLetters();
};
