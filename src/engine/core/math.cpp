/*
 * Builds, measures and inverts plane transforms held as two axes and an origin.
 */
#include "engine/core/math.h"

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * degreesToRadians);
    const float sine = std::sin(degrees * degreesToRadians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& box) const {
    const Vec2 size = box.Size();
    // A 2 by 4 box turned by 90 degrees has axes (0, 1) and (-1, 0), so its bounds measure (0, 2)
    // + (4, 0) = (4, 2).
    return Rect::Around((*this)(box.Center()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // Also turns away subnormal, infinite and not-a-number determinants.
    if (!std::isnormal(determinant))
        return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}
