#pragma once

#include "engine/core/math.h"
#include "engine/core/owner.h"

#include <array>

namespace SpaceMergeMinigame {

class PlanetElement;

// Sixteen spots spread over the field, and as many slots to claim. The two are paired anew at every question, so a
// slot is a right to some spot rather than a home. When all are claimed, any point of the field will do.
class SpaceGrid {
public:
    // Lays the spots over the life zone.
    void Initialize();

    // A point near a spot. The element claims a slot if it has none.
    Vec2 GetTargetPosition(const PlanetElement& element);
    // The same, with nothing claimed.
    Vec2 GetRandomFreePosition();
    void RemoveCat(const PlanetElement& element);

private:
    static constexpr int side = 4;
    static constexpr int slots = side * side;

    void Shuffle();
    // Null asks for a free slot. The answer is `slots` when there is none.
    int SlotOf(const PlanetElement* element) const;
    Vec2 PointNear(int slot, float radius) const;

    std::array<Vec2, slots> gridNodes{};
    std::array<Ref<const PlanetElement>, slots> gridIndex;
};

} // namespace SpaceMergeMinigame
