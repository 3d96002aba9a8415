#pragma once

#include "engine/core/math.h"

#include <glm/ext/quaternion_float.hpp>

// Changed copies of vectors and colours. Color has WithAlpha of its own, and a Ref tells whether its target exists.
namespace Extentions {

template <class Vector>
Vector SetX(Vector vector, float x) {
    vector.x = x;
    return vector;
}

template <class Vector>
Vector SetY(Vector vector, float y) {
    vector.y = y;
    return vector;
}

inline Vec3 SetZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

inline Color SetRGB(Color color, Vec3 rgb) {
    return {rgb.x, rgb.y, rgb.z, color.a};
}

inline Vec3 ToV3_xy0(Vec2 vector) {
    return {vector, 0};
}

inline Vec2 ToV2_xy(Vec3 vector) {
    return Vec2(vector);
}

} // namespace Extentions

namespace QuaternionExtension {

// A turn of `degrees` about the axis, which keeps the old values where the axis is zero.
inline glm::quat RotateAround(glm::quat old, float degrees, Vec3 axis) {
    const float half = degrees * degreesToRadians / 2;
    const auto part = [half](float kept, float along) { return along == 0 ? kept : std::sin(half) * along; };
    return {std::cos(half), part(old.x, axis.x), part(old.y, axis.y), part(old.z, axis.z)};
}

} // namespace QuaternionExtension
