/*
 * Computes easing curves and keyed curves. Evaluate splits an Ease into a family and a form, and
 * derives the out and in-out forms from EaseIn by mirroring. A Curve finds the two keys around a
 * time and joins them with a cubic whose slopes come from Tangent. That divides by the time
 * between keys, so Parse accepts only times that rise.
 */
#include "engine/tween/ease.h"

#include "engine/core/parse.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// In the order of the enumeration, where each has an in, an out and an in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

// Four ever smaller arcs of one parabola.
float Bounce(float t) {
    const float x = t * 2.75f;
    // Each depth is the square of half the arc's width, so the arcs meet at exactly 1: at x = 2
    // both neighbours give 0.0625 + 0.9375.
    const auto arc = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

float EaseIn(Family family, float t) {
    constexpr float overshoot = 1.70158f; // Takes the curve a tenth beyond its end.
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f);
    // Bounce is already the out form; Evaluate mirrors this back for OutBounce.
    case Family::Bounce: return 1 - Bounce(1 - t);
    }
    return t;
}

float Slope(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

// The harmonic mean of the neighbouring slopes keeps the curve between its keys.
float Tangent(const std::vector<Vec2>& keys, size_t index) {
    // An end key has one neighbour and takes that slope. There must be two keys, which holds
    // wherever the curve asks.
    if (index == 0 || index + 1 == keys.size())
        return index == 0 ? Slope(keys[0], keys[1]) : Slope(keys[index - 1], keys[index]);
    const float before = Slope(keys[index - 1], keys[index]);
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5. At a peak, a dip or a flat stretch the tangent is 0, which also
    // keeps the sum below the line from being zero.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are settled here because some families miss them: Expo would start at 2 to the
    // power of -10, about 0.001.
    if (t <= 0 || t >= 1 || ease == Ease::Linear)
        return Clamp01(t);
    if (ease == Ease::OutFlash)
        return 1 - std::abs(std::cos(t * 1.5f * pi)) * (1 - t);
    // The enumeration must keep its groups of three in the order of Family: OutCubic is at place
    // 7, so family 2 and form 1.
    const int place = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(place / 3);
    switch (place % 3) {
    case 0: return EaseIn(family, t);
    case 1: return 1 - EaseIn(family, 1 - t);
    default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
}

float Curve::operator()(float time) const {
    // Strictly later, so a time right on a key starts the next stretch and the span is above zero.
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin() || next == keys.end())
        return keys.empty() ? 0 : next == keys.begin() ? keys.front().y : keys.back().y;
    const size_t index = next - keys.begin();
    const Vec2 from = keys[index - 1];
    const float span = next->x - from.x;
    const float t = (time - from.x) / span;
    // Zero at both keys, this adds the slopes to the smooth step. For keys 0 0 and 1 1 at 0.25,
    // the step gives 0.15625 and the bend 0.09375, together 0.25: a straight line.
    const float bend = t * (1 - t) * span * (Tangent(keys, index - 1) * (1 - t) - Tangent(keys, index) * t);
    return Lerp(from.y, next->y, t * t * (3 - 2 * t)) + bend;
}

void Parse(std::string_view text, Curve& curve) {
    curve.keys.clear();
    for (const std::string_view key : Split(text, ','))
        Parse(key, curve.keys.emplace_back());
    // Equal times are refused as well, since Slope would divide by zero.
    if (std::ranges::adjacent_find(curve.keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != curve.keys.end())
        ThrowBadValue(text, "a curve whose times rise");
}
