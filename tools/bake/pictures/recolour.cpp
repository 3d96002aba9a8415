/*
 * Rewrites the colours inside SVG text. ShiftHues walks from one '#' to the next, IsColourAt
 * rejects what is not a six-digit colour, and ShiftHue takes the rest from hex bytes through
 * linear light to Lab, turns them there and comes back by the same steps reversed. Seven
 * characters replace seven, so positions in the text still hold as the walk goes on.
 */
#include "bake/pictures/recolour.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <complex>
#include <numbers>

#include <fmt/core.h>

namespace bake {

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

constexpr size_t ColourLength = 7;      // "#rrggbb"
constexpr double WhiteLightness = 0.97; // anything lighter is a highlight or the white of an eye

// Hues turn in the Oklab colour space, where doing so leaves the perceived lightness alone.
constexpr Matrix RgbToCones = {
    {{0.412221, 0.536333, 0.051446}, {0.211903, 0.680700, 0.107397}, {0.088302, 0.281719, 0.629979}}};
constexpr Matrix ConesToLab = {
    {{0.210454, 0.793618, -0.004072}, {1.977998, -2.428592, 0.450594}, {0.025904, 0.782772, -0.808676}}};
constexpr Matrix LabToCones = {
    {{1.000000, 0.396338, 0.215804}, {1.000000, -0.105561, -0.063854}, {1.000000, -0.089484, -1.291486}}};
constexpr Matrix ConesToRgb = {
    {{4.076742, -3.307712, 0.230970}, {-1.268438, 2.609757, -0.341319}, {-0.004196, -0.703419, 1.707615}}};

Vector Multiply(const Matrix& matrix, const Vector& v) {
    const auto dot = [&](const Vector& row) { return row[0] * v[0] + row[1] * v[1] + row[2] * v[2]; };
    return {dot(matrix[0]), dot(matrix[1]), dot(matrix[2])};
}

double ToLinear(int byte) {
    const double value = byte / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

long ToByte(double linear) {
    const double value = std::clamp(linear, 0.0, 1.0);
    return std::lround(255 * (value <= 0.0031308 ? value * 12.92 : 1.055 * std::pow(value, 1 / 2.4) - 0.055));
}

// Expects '#' and six hex digits, whose pairs start at 1, 3 and 5; std::stoi throws where it finds
// no digit.
Vector ToLab(const std::string& colour) {
    const auto channel = [&](size_t at) { return ToLinear(std::stoi(colour.substr(at, 2), nullptr, 16)); };
    const auto [l, m, s] = Multiply(RgbToCones, {channel(1), channel(3), channel(5)});
    return Multiply(ConesToLab, {std::cbrt(l), std::cbrt(m), std::cbrt(s)});
}

// Cubing undoes the cube roots of ToLab. A turned hue can fall outside what RGB can show; ToByte
// clamps it, which also keeps each channel to two hex digits.
std::string ToColour(const Vector& lab) {
    const auto [l, m, s] = Multiply(LabToCones, lab);
    const auto [r, g, b] = Multiply(ConesToRgb, {l * l * l, m * m * m, s * s * s});
    return fmt::format("#{:02x}{:02x}{:02x}", ToByte(r), ToByte(g), ToByte(b));
}

std::string ShiftHue(const std::string& colour, double degrees) {
    const auto [lightness, a, b] = ToLab(colour);
    if (lightness > WhiteLightness) {
        return colour;
    }
    // Multiplying by a unit complex number adds its angle and keeps the length, so the colour
    // stays as vivid: 90 degrees take (0.1, 0) to (0, 0.1).
    const auto turned = std::complex(a, b) * std::polar(1.0, degrees * std::numbers::pi / 180);
    return ToColour({lightness, turned.real(), turned.imag()});
}

// An id such as "#facade" reads like a colour; what comes before it tells them apart.
bool IsColourAt(std::string_view svg, size_t at) {
    const std::string_view before = svg.substr(0, at);
    const size_t end = svg.find_first_not_of("0123456789abcdefABCDEF", at + 1);
    // Exactly six digits must follow: "#fff" ends after four characters and "#1234567" after
    // eight, so neither passes.
    return end == at + ColourLength && !before.ends_with("url(") && !before.ends_with("href=\"");
}

} // namespace

std::string ShiftHues(std::string svg, double degrees, const std::set<std::string>& fixed) {
    for (size_t at = svg.find('#'); at != svg.npos; at = svg.find('#', at + 1)) {
        if (!IsColourAt(svg, at)) {
            continue;
        }
        std::string colour = svg.substr(at, ColourLength);
        // Lower case matches the spelling in `fixed`. Only the copy is changed, so a fixed colour
        // keeps its case in the drawing.
        std::ranges::transform(colour, colour.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (!fixed.contains(colour)) {
            svg.replace(at, ColourLength, ShiftHue(colour, degrees));
        }
    }
    return svg;
}

} // namespace bake
