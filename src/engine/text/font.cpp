#include "engine/text/font.h"

#include "engine/assets/content.h"
#include "engine/core/time.h"
#include "engine/render/sdl_surface.h"
#include "engine/render/texture.h"
#include "engine/text/unicode.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <vector>

namespace {

// SDL measures in whole pixels, so it is asked about very large letters.
constexpr int measuringSize = 1000;

// Small letters are drawn from pictures up to twice their size, which keeps them sharp wherever they fall between
// pixels, and lets a scale tween pass through few sizes. Large ones have no need of that.
constexpr std::array rasterSizes{12, 17, 24, 34, 48, 68, 96, 136, 192};
constexpr float oversampling = 1.4f;
constexpr float mostExtraPixels = 20;

// A sheet is as wide as the largest, and grows taller each time it fills, as far as a square: most screens need only
// a few rows, and the field's letters two.
constexpr int sheetSide = 2048;
constexpr int firstSheetHeight = 128;
// Glyphs grow in steps of this many pixels.
constexpr float growthStep = 0.25f;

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

// The game's typeface draws the small Cyrillic т, п, д and и in their handwritten forms, which inside an upright word
// read as the Latin m, n, g and u. So Cyrillic letters come from a second face of the same weight, set so that its
// small letters stand as tall as the first one's. It is read only when a Cyrillic letter is first asked for: most
// players never see one, and a Russian player pays for its file, two FreeType faces and the glyphs that the font
// library keeps of the last size drawn, 0.4 to 1.6 MB.
class Face {
public:
    // FreeType reads the typeface often while it draws, so it reads it from memory rather than through a file.
    explicit Face(std::string file)
        : file(std::move(file)), bytes(Content::Find(this->file) ? Content::Read(this->file) : "") {}

    // Opened at the game's measuring size, times how much larger this face is set.
    TTF_Font* Open(float scale) const {
        SDL_RWops* stream = bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        TTF_Font* font =
            stream && TTF_Init() == 0 ? TTF_OpenFontRW(stream, 1, RoundToInt(measuringSize * scale)) : nullptr;
        if (!font)
            throw std::runtime_error(
                fmt::format("Cannot open {}: {}", file, stream ? TTF_GetError() : "it is missing"));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return font;
    }

    const std::string file;
    const std::string bytes;
};

struct Typeface {
    // The game's own face, of which every length is a fraction.
    Typeface() : face("font.ttf"), measuring(face.Open(1)), drawing(face.Open(1)) {}
    // A face for some letters, set to the height of the game's small letter x with its own small letter.
    Typeface(std::string file, char32_t smallLetter, const Typeface& game)
        : face(std::move(file)), scale(ScaleToMatch(face, smallLetter, game)), measuring(face.Open(scale)),
          drawing(face.Open(scale)) {}

    static float ScaleToMatch(const Face& face, char32_t smallLetter, const Typeface& game) {
        TTF_Font* unscaled = face.Open(1);
        const auto ours = static_cast<float>(Metrics(unscaled, smallLetter).top);
        TTF_CloseFont(unscaled);
        return static_cast<float>(Metrics(game.measuring, U'x').top) / ours;
    }

    const Face face;
    const float scale = 1;
    TTF_Font* const measuring;
    // Drawing sets the size, so it has a font of its own.
    TTF_Font* const drawing;
};

// Both are opened at the first text, so that the first frame of a screen that shows a Russian word, as the settings'
// list of languages does, opens no face.
struct Typefaces {
    const Typeface game;
    const Typeface cyrillic{"cyrillic.ttf", U'х', game};
};

const Typefaces& Faces() {
    static const Typefaces faces;
    return faces;
}

const Typeface& GameFace() {
    return Faces().game;
}

const Typeface& CyrillicFace() {
    return Faces().cyrillic;
}

const Typeface& FaceOf(char32_t letter) {
    const bool isCyrillic = letter >= U'\u0400' && letter <= U'\u052f';
    return isCyrillic ? CyrillicFace() : GameFace();
}

TTF_Font* MeasuringFont(char32_t letter) {
    return FaceOf(letter).measuring;
}

// Spaces of all widths, which number formats are fond of, pass for the ordinary one.
char32_t Shown(char32_t letter) {
    const bool isSpace =
        letter <= U' ' || letter == U'\u00a0' || (letter >= U'\u2000' && letter <= U'\u200a') || letter == U'\u202f';
    return isSpace ? U' ' : Font::HasGlyph(letter) ? letter : U'?';
}

// From the pen's start to the right end of the letters, all of one face, set with that face's own kerning.
int Reach(std::u32string_view letters) {
    TTF_Font* font = MeasuringFont(letters.front());
    int width = 0;
    TTF_SizeUTF8(font, EncodeUtf8(letters).c_str(), &width, nullptr);
    return width + std::min(0, Metrics(font, letters.front()).left);
}

float CoverageAt(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h)
        return 0;
    return static_cast<const uint8_t*>(surface.pixels)[y * surface.pitch + x] / float{UINT8_MAX};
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

bool IsDeepInside(const SDL_Surface& surface, int x, int y) {
    return std::min({CoverageAt(surface, x - 1, y), CoverageAt(surface, x + 1, y), CoverageAt(surface, x, y - 1),
                     CoverageAt(surface, x, y + 1)}) == 1;
}

// The ink in white, grown by drawing a round brush along its edge. How much of a pixel is covered tells where within
// it the edge lies, which keeps the result smooth. The brush is worked out once per glyph: how far each of its cells
// lies from the middle, and on each row how far out it can still leave any ink, which is short of the corners.
Pixels Grown(const SDL_Surface& surface, const SDL_Rect& ink, float growth, int margin) {
    const int reach = margin - 1;
    const int side = 2 * reach + 1;
    const float farthest = growth + 1.0f;
    std::vector<float> distance(static_cast<size_t>(side) * side);
    std::vector<int> span(static_cast<size_t>(side), -1);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float length = glm::length(Vec2(dx, dy));
            distance[static_cast<size_t>(dy + reach) * side + dx + reach] = length;
            if (length < farthest)
                span[static_cast<size_t>(dy + reach)] = std::max(span[static_cast<size_t>(dy + reach)], std::abs(dx));
        }
    }

    // One byte a pixel while drawing, for white is the same in every channel.
    const int width = ink.w + 2 * margin;
    std::vector<uint8_t> white(static_cast<size_t>(width) * (ink.h + 2 * margin));
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        for (int x = ink.x; x < ink.x + ink.w; ++x) {
            const float coverage = CoverageAt(surface, x, y);
            if (coverage <= 0)
                continue;
            const int own = IsDeepInside(surface, x, y) ? 0 : reach;
            for (int dy = -own; dy <= own; ++dy) {
                const int across = std::min(own, span[static_cast<size_t>(dy + reach)]);
                const float* lengths = &distance[static_cast<size_t>(dy + reach) * side + reach];
                uint8_t* row = &white[static_cast<size_t>(margin + y - ink.y + dy) * width + margin + x - ink.x];
                for (int dx = -across; dx <= across; ++dx) {
                    const float brush = Clamp01(growth + coverage - lengths[dx]);
                    row[dx] = std::max(row[dx], static_cast<uint8_t>(brush * UINT8_MAX));
                }
            }
        }
    }
    Pixels pixels(width, ink.h + 2 * margin);
    std::ranges::transform(white, pixels.data.begin(), [](uint8_t value) { return Pixel{value, value, value, value}; });
    return pixels;
}

// The glyphs drawn so far, in rows on one texture, which grows taller as it fills, as far as a square. The taller
// texture takes over what the sheet holds on the device, so that no glyph is ever drawn twice, and the frame whose
// letter needs the room neither copies nor uploads it. A full square is left to the glyphs on it, and a new sheet is
// begun.
class GlyphSheet {
public:
    // A glyph not drawn yet comes back blank when so many have been drawn in this frame already and it may wait.
    const Font::Glyph* Get(char32_t letter, int size, int growthSteps, bool mayWait) {
        const uint64_t key = uint64_t{letter} << 32 | static_cast<uint64_t>(size) << 16 | growthSteps;
        if (const auto found = glyphs.find(key); found != glyphs.end())
            return &found->second;
        if (std::exchange(frame, Time::Frame()) != frame)
            drawingThisFrame = 0;
        if (mayWait && drawingThisFrame >= Font::mostDrawingAFrame)
            return nullptr;
        const auto start = std::chrono::steady_clock::now();
        Font::Glyph glyph = Draw(Shown(letter), size, static_cast<float>(growthSteps) * growthStep);
        drawingThisFrame += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return &(glyphs[key] = std::move(glyph));
    }

private:
    Font::Glyph Draw(char32_t letter, int size, float growth) {
        const Typeface& face = FaceOf(letter);
        TTF_Font* font = face.drawing;
        TTF_SetFontSize(font, RoundToInt(static_cast<float>(size) * face.scale));
        const Metrics metrics(font, letter);
        if (metrics.right <= metrics.left)
            return {};
        const Vec2 pen(std::max(0, -metrics.left), std::max(TTF_FontAscent(font), metrics.top));
        const Surface surface = OwnSurface(TTF_RenderGlyph32_Shaded(font, letter, {255, 255, 255, 255}, {}));
        const SDL_Rect ink = InkOf(*surface);
        if (SDL_RectEmpty(&ink))
            return {};

        // One more pixel stays clear, for the filter to fade into.
        const int margin = ToInt(std::ceil(growth)) + 1;
        const Rect place = Add(Grown(*surface, ink, growth, margin));
        const Vec2 lowerLeft(ink.x - margin - pen.x, pen.y - (ink.y + ink.h + margin));
        const auto em = static_cast<float>(size);
        return {{texture, place}, {lowerLeft / em, (lowerLeft + place.Size()) / em}};
    }

    Rect Add(Pixels pixels) {
        if (next.x + pixels.width > sheetSide)
            next = {0, rowBottom};
        if (!texture)
            Begin();
        // A glyph taller than what is left grows the sheet, if need be more than once; a full square is left to the
        // glyphs on it.
        while (next.y + pixels.height > sheetHeight) {
            if (sheetHeight < sheetSide)
                Grow();
            else if (next.y > 0)
                Begin();
            else
                throw std::logic_error("A glyph is taller than a sheet");
        }
        const SDL_Point at = next;
        next.x += pixels.width;
        rowBottom = std::max(rowBottom, at.y + pixels.height);
        const Rect place{Vec2(at.x, at.y), Vec2(next.x, at.y + pixels.height)};
        texture->Paste(std::move(pixels), at.x, at.y);
        return place;
    }

    void Begin() {
        sheetHeight = firstSheetHeight;
        texture = std::make_shared<Texture>(Vec2(sheetSide, sheetHeight));
        next = {};
        rowBottom = 0;
    }

    // The glyphs keep their places; only the texture under them changes.
    void Grow() {
        sheetHeight = std::min(2 * sheetHeight, sheetSide);
        const auto grown = std::make_shared<Texture>(Vec2(sheetSide, sheetHeight), texture);
        for (auto& [key, glyph] : glyphs) {
            if (glyph.frame.texture == texture)
                glyph.frame.texture = grown;
        }
        texture = grown;
    }

    std::unordered_map<uint64_t, Font::Glyph> glyphs;
    std::shared_ptr<Texture> texture;
    SDL_Point next{};
    int rowBottom = 0;
    int sheetHeight = 0;
    int64_t frame = -1;
    double drawingThisFrame = 0; // Seconds.
};

GlyphSheet& Sheet() {
    static GlyphSheet sheet;
    return sheet;
}

} // namespace

bool Font::HasGlyph(char32_t letter) {
    return TTF_GlyphIsProvided32(MeasuringFont(letter), letter) != 0;
}

float Font::Advance(char32_t letter) {
    static std::unordered_map<char32_t, float> known;
    const auto [entry, isNew] = known.try_emplace(letter);
    if (isNew) {
        const char32_t shown = Shown(letter);
        entry->second = static_cast<float>(Metrics(MeasuringFont(shown), shown).advance) / measuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    static std::unordered_map<uint64_t, float> known;
    const auto [entry, isNew] = known.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) {
        const std::u32string pair{Shown(left), Shown(right)};
        // Letters of two faces are not kerned.
        if (&FaceOf(pair[0]) != &FaceOf(pair[1]))
            return entry->second;
        entry->second = static_cast<float>(Reach(pair) - Reach(pair.substr(1))) / measuringSize - Advance(left);
    }
    return entry->second;
}

float Font::CapHeight() {
    static const float height = static_cast<float>(Metrics(MeasuringFont(U'H'), U'H').top) / measuringSize;
    return height;
}

int Font::RasterSizeFor(float pixelsPerEm) {
    const float wanted = std::min(pixelsPerEm * oversampling, pixelsPerEm + mostExtraPixels);
    return *std::lower_bound(rasterSizes.begin(), rasterSizes.end() - 1, wanted);
}

const Font::Glyph* Font::GlyphOf(char32_t letter, int rasterSize, float growth, bool mayWait) {
    const int growthSteps = RoundToInt(Clamp01(growth) * static_cast<float>(rasterSize) / growthStep);
    return Sheet().Get(letter, rasterSize, growthSteps, mayWait);
}

void Font::ForgetDrawnLetters() {
    Sheet() = {};
}
