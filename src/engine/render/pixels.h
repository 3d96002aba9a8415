#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

// A colour in bytes, already multiplied by its opacity. With none at all, it is light that adds to what lies behind.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(Color color);
    // With the opacity divided out again, as files have it.
    Pixel Straight() const;
    bool operator==(const Pixel&) const = default;
};

// A picture in memory, row by row from the top.
struct Pixels {
    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), data(static_cast<size_t>(width) * height) {}

    // No page that the bake makes is larger on a side. A picture whose header says it is, as a damaged or a hostile
    // one may, is refused before anything is made for it.
    static constexpr int largestSide = 4096;
    // The bytes at the start of a PNG that give its size.
    static constexpr size_t pngHeadLength = 24;

    // Both throw when the bytes are no PNG, or one of no pixels or larger than the largest side. Any thread may
    // decode.
    static Pixels FromPng(std::string_view png);
    static Vec2 SizeOfPng(std::string_view png);
    std::string ToPng() const;

    Pixel& At(int x, int y) { return data[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
    int BytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }

    Pixels Straight() const;
    void Blur(int radius);

    int width = 0;
    int height = 0;
    std::vector<Pixel> data;
};
