#include "engine/text/font.h"

#include "engine/assets/content.h"
#include "engine/render/sdl_surface.h"
#include "engine/render/texture.h"
#include "engine/text/unicode.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <unordered_map>

namespace {

// SDL measures in whole pixels, so it is asked about very large letters.
constexpr int measuringSize = 1000;

// Small letters are drawn from pictures up to twice their size, which keeps them sharp wherever they fall between
// pixels, and lets a scale tween pass through few sizes. Large ones have no need of that.
constexpr std::array rasterSizes{12, 17, 24, 34, 48, 68, 96, 136, 192};
constexpr float oversampling = 1.4f;
constexpr float mostExtraPixels = 20;

constexpr int sheetSide = 2048;
// Clear pixels round each glyph, for the filter to fade into.
constexpr int margin = 1;

TTF_Font* OpenFont() {
    const auto path = Content::Find("font.ttf");
    TTF_Font* font = path && TTF_Init() == 0 ? TTF_OpenFont(path->c_str(), measuringSize) : nullptr;
    if (!font)
        throw std::runtime_error(fmt::format("Cannot open font.ttf: {}", path ? TTF_GetError() : "it is missing"));
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

TTF_Font* MeasuringFont() {
    static TTF_Font* const font = OpenFont();
    return font;
}

// Spaces of all widths, which number formats are fond of, pass for the ordinary one.
char32_t Shown(char32_t letter) {
    const bool isSpace =
        letter <= U' ' || letter == U'\u00a0' || (letter >= U'\u2000' && letter <= U'\u200a') || letter == U'\u202f';
    return isSpace ? U' ' : Font::HasGlyph(letter) ? letter : U'?';
}

struct Metrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;

    Metrics(TTF_Font* font, char32_t letter) {
        TTF_GlyphMetrics32(font, letter, &left, &right, &bottom, &top, &advance);
    }
};

// From the pen's start to the right end of the letters, set with the typeface's own kerning.
int Reach(std::u32string_view letters) {
    int width = 0;
    TTF_SizeUTF8(MeasuringFont(), EncodeUtf8(letters).c_str(), &width, nullptr);
    return width + std::min(0, Metrics(MeasuringFont(), letters.front()).left);
}

uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

SDL_Rect InkOf(const SDL_Surface& surface) {
    SDL_Point low{surface.w, surface.h};
    SDL_Point high{0, 0};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (CoverageAt(surface, x, y) > 0) {
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
            }
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Pixels CutOut(const SDL_Surface& surface, const SDL_Rect& ink) {
    Pixels pixels(ink.w + 2 * margin, ink.h + 2 * margin);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            const uint8_t coverage = CoverageAt(surface, ink.x + x, ink.y + y);
            pixels.At(margin + x, margin + y) = {coverage, coverage, coverage, coverage};
        }
    }
    return pixels;
}

// The glyphs drawn so far, in rows on one texture. When it is full a new one is begun, and what is still in use comes
// back by itself.
class GlyphSheet {
public:
    const Font::Glyph& Get(char32_t letter, int size, int stroke) {
        const uint64_t key = uint64_t{letter} << 32 | static_cast<uint64_t>(size) << 16 | stroke;
        if (const auto found = glyphs.find(key); found != glyphs.end())
            return found->second;
        Font::Glyph glyph = Draw(Shown(letter), size, stroke);
        return glyphs[key] = std::move(glyph);
    }

private:
    Font::Glyph Draw(char32_t letter, int size, int stroke) {
        static TTF_Font* const font = OpenFont();
        TTF_SetFontOutline(font, 0);
        TTF_SetFontSize(font, size);
        const Metrics metrics(font, letter);
        if (metrics.right <= metrics.left)
            return {};
        const Vec2 pen(std::max(0, -metrics.left) + stroke, std::max(TTF_FontAscent(font), metrics.top) + stroke);
        TTF_SetFontOutline(font, stroke);
        const Surface surface = OwnSurface(TTF_RenderGlyph32_Shaded(font, letter, {255, 255, 255, 255}, {}));
        const SDL_Rect ink = InkOf(*surface);
        if (SDL_RectEmpty(&ink))
            return {};

        const Rect place = Add(CutOut(*surface, ink));
        const Vec2 lowerLeft(ink.x - margin - pen.x, pen.y - (ink.y + ink.h + margin));
        const auto em = static_cast<float>(size);
        return {{texture, place}, {lowerLeft / em, (lowerLeft + place.Size()) / em}};
    }

    Rect Add(Pixels pixels) {
        if (next.x + pixels.width > sheetSide)
            next = {0, rowBottom};
        if (!texture || next.y + pixels.height > sheetSide) {
            texture = std::make_shared<Texture>(Vec2(sheetSide));
            glyphs.clear();
            next = {};
            rowBottom = 0;
        }
        const SDL_Point at = next;
        next.x += pixels.width;
        rowBottom = std::max(rowBottom, at.y + pixels.height);
        const Rect place{Vec2(at.x, at.y), Vec2(next.x, at.y + pixels.height)};
        texture->Paste(std::move(pixels), at.x, at.y);
        return place;
    }

    std::unordered_map<uint64_t, Font::Glyph> glyphs;
    std::shared_ptr<Texture> texture;
    SDL_Point next{};
    int rowBottom = 0;
};

} // namespace

bool Font::HasGlyph(char32_t letter) {
    return TTF_GlyphIsProvided32(MeasuringFont(), letter) != 0;
}

float Font::Advance(char32_t letter) {
    static std::unordered_map<char32_t, float> known;
    const auto [entry, isNew] = known.try_emplace(letter);
    if (isNew)
        entry->second = static_cast<float>(Metrics(MeasuringFont(), Shown(letter)).advance) / measuringSize;
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    static std::unordered_map<uint64_t, float> known;
    const auto [entry, isNew] = known.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) {
        const std::u32string pair{Shown(left), Shown(right)};
        entry->second = static_cast<float>(Reach(pair) - Reach(pair.substr(1))) / measuringSize - Advance(left);
    }
    return entry->second;
}

float Font::CapHeight() {
    static const float height = static_cast<float>(Metrics(MeasuringFont(), U'H').top) / measuringSize;
    return height;
}

int Font::RasterSizeFor(float pixelsPerEm) {
    const float wanted = std::min(pixelsPerEm * oversampling, pixelsPerEm + mostExtraPixels);
    return *std::lower_bound(rasterSizes.begin(), rasterSizes.end() - 1, wanted);
}

const Font::Glyph& Font::GlyphOf(char32_t letter, int rasterSize, float stroke) {
    static GlyphSheet sheet;
    const int strokePixels = stroke > 0 ? std::clamp(RoundToInt(stroke * rasterSize), 1, rasterSize) : 0;
    return sheet.Get(letter, rasterSize, strokePixels);
}
