#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float degreesToRadians = std::numbers::pi_v<float> / 180;

// Limits to 0..1. Not-a-number counts as 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Drops the fraction. What the integer type cannot hold becomes its nearest end, and not-a-number becomes 0.
template <class Integer = int>
Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

// Rounds to the nearest integer, and halves to the even one.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

// An upright box, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

// Distances inwards from the four sides of a box.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
};

// Carries points from one space to another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Rect Bounds(const Rect& box) const;

    // `(a * b)(p)` is `a(b(p))`.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }

    // A transform that flattens its space has no inverse; this then maps every point to the origin.
    Affine Inverse() const;
};

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};
