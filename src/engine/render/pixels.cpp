#include "engine/render/pixels.h"

#include "engine/render/sdl_surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace {

constexpr int full = 255;

uint8_t ToByte(float fraction) {
    return static_cast<uint8_t>(Clamp01(fraction) * full + 0.5f);
}

// SDL keeps the text of a thread's last error until that thread is cleaned up, which it does only for threads of its
// own: the decoders, and the bundles' lane, are not.
struct CodecThread {
    CodecThread() = default;
    CodecThread(const CodecThread&) = delete;
    CodecThread& operator=(const CodecThread&) = delete;
    ~CodecThread() { SDL_TLSCleanup(); }
};

// The codec must not be started by two threads at once.
void StartCodec() {
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG);
    [[maybe_unused]] thread_local const CodecThread thread;
}

// Averages each pixel with its neighbours in the row, and turns rows into columns, so that twice blurs both ways.
Pixels BlurRowsAndTurn(const Pixels& from, int radius) {
    Pixels to(from.height, from.width);
    const int count = 2 * radius + 1;
    const auto average = [count](int sum) { return static_cast<uint8_t>((sum + count / 2) / count); };
    for (int y = 0; y < from.height; ++y) {
        int r = 0, g = 0, b = 0, a = 0;
        const auto add = [&](int x, int sign) {
            const Pixel pixel = from.At(std::clamp(x, 0, from.width - 1), y);
            r += sign * pixel.r;
            g += sign * pixel.g;
            b += sign * pixel.b;
            a += sign * pixel.a;
        };
        for (int x = -radius; x < radius; ++x)
            add(x, 1);
        for (int x = 0; x < from.width; ++x) {
            add(x + radius, 1);
            to.At(y, x) = {average(r), average(g), average(b), average(a)};
            add(x - radius, -1);
        }
    }
    return to;
}

} // namespace

Pixel Pixel::From(Color color) {
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

Pixel Pixel::Straight() const {
    // Light has no opacity of its own, so it gets as much as it needs to be seen.
    const uint8_t alpha = std::max({r, g, b, a});
    if (alpha == 0 || alpha == full)
        return {r, g, b, alpha};
    const auto divided = [alpha](int channel) { return static_cast<uint8_t>(channel * full / alpha); };
    return {divided(r), divided(g), divided(b), alpha};
}

Pixels Pixels::FromPng(std::string_view png) {
    SizeOfPng(png);
    StartCodec();
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    Surface loaded = OwnSurface(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"));
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32)
        loaded = OwnSurface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));

    Pixels pixels(loaded->w, loaded->h);
    const auto* straight = static_cast<const Pixel*>(loaded->pixels);
    std::transform(straight, straight + pixels.data.size(), pixels.data.begin(), [](Pixel pixel) {
        const auto multiplied = [&](int channel) {
            return static_cast<uint8_t>((channel * pixel.a + full / 2) / full);
        };
        return Pixel{multiplied(pixel.r), multiplied(pixel.g), multiplied(pixel.b), pixel.a};
    });
    return pixels;
}

Vec2 Pixels::SizeOfPng(std::string_view png) {
    // The first chunk is the header, whose first fields are the size: four bytes each, the highest first.
    constexpr size_t headerAt = 12;
    constexpr size_t widthAt = 16;
    constexpr size_t heightAt = 20;
    if (png.size() < heightAt + 4 || !png.starts_with("\x89PNG") || png.substr(headerAt, 4) != "IHDR")
        throw std::runtime_error("A picture is not a PNG");
    const auto numberAt = [png](size_t offset) {
        uint32_t number = 0;
        for (const unsigned char byte : png.substr(offset, 4))
            number = number << 8 | byte;
        return number;
    };
    const uint32_t width = numberAt(widthAt);
    const uint32_t height = numberAt(heightAt);
    if (width == 0 || height == 0 || width > largestSide || height > largestSide)
        throw std::runtime_error(fmt::format(
            "A picture of {}x{} pixels is none that the game shows: a side is at most {}", width, height, largestSide));
    return Vec2(width, height);
}

std::string Pixels::ToPng() const {
    StartCodec();
    std::string png;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &png;
    stream.write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    if (IMG_SavePNG_RW(SurfaceOver(Straight()).get(), &stream, SDL_FALSE) != 0)
        throw std::runtime_error(SDL_GetError());
    return png;
}

Pixels Pixels::Straight() const {
    Pixels straight(width, height);
    std::ranges::transform(data, straight.data.begin(), &Pixel::Straight);
    return straight;
}

void Pixels::Blur(int radius) {
    // Three box blurs on each axis cannot be told from a Gaussian one.
    constexpr int passes = 3 * 2;
    for (int pass = 0; radius > 0 && pass < passes; ++pass)
        *this = BlurRowsAndTurn(*this, radius);
}
