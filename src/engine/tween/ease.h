#pragma once

#include "engine/core/math.h"

#include <string_view>
#include <vector>

// The standard easing curves. OutFlash rushes to its target, falls back once and ends on it.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    OutFlash,
};
// clang-format on

// Exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

// A smooth line through keys of time and value, level beyond its ends and never overshooting a key. In layouts and
// tables: "0 0, 0.3 1.2, 1 1".
struct Curve {
    std::vector<Vec2> keys{{0, 0}, {1, 1}};

    float operator()(float time) const;
};

void Parse(std::string_view text, Curve& curve);
