/*
 * Hands out scattered places for planets on a four by four grid. Initialize must run first, or the
 * spots all lie at the origin. Each question shuffles spots and claims separately, so a planet
 * that asks again keeps its claim but usually gets another place.
 */
#include "space/minigames/merge/space_grid.h"

#include "field/geometry/cats_life_zone.h"
#include "game_data/array_shuffle.h"
#include "space/minigames/merge/planet_element.h"

namespace SpaceMergeMinigame {

namespace {

// The grid's span as shares of the field's corners, and that span in steps.
constexpr float reachDownAndLeft = 0.8f;
constexpr float reachUpAndRight = 0.9f;
// Four spots need three steps, so these divisors stop the last ones short of the far end: a span 7
// wide gives steps of 2, with the last column at 6.
constexpr Vec2 stepsInSpan{3.5f, 4};

// How far from its spot a point may fall.
constexpr float scatter = 0.4f;
constexpr float firstScatter = 0.5f;

} // namespace

void SpaceGrid::Initialize() {
    const Vec2 first = Vec2(CatsLifeZone::GetMinPointOfCatsLifeZone()) * reachDownAndLeft;
    const Vec2 end = Vec2(CatsLifeZone::GetMaxPointOfCatsLifeZone()) * reachUpAndRight;
    for (int index = 0; index < slots; ++index)
        gridNodes[index] = first + glm::abs(end - first) / stepsInSpan * Vec2(index / side, index % side);
}

Vec2 SpaceGrid::GetTargetPosition(const PlanetElement& element) {
    Shuffle();
    if (const int own = SlotOf(&element); own < slots)
        return PointNear(own, scatter);
    const int free = SlotOf(nullptr);
    if (free < slots)
        gridIndex[free] = &element;
    return PointNear(free, firstScatter);
}

Vec2 SpaceGrid::GetRandomFreePosition() {
    Shuffle();
    return PointNear(SlotOf(nullptr), scatter);
}

void SpaceGrid::RemoveCat(const PlanetElement& element) {
    if (const int own = SlotOf(&element); own < slots)
        gridIndex[own] = nullptr;
}

void SpaceGrid::Shuffle() {
    ArrayShuffle::Shuffle(gridNodes);
    ArrayShuffle::Shuffle(gridIndex);
}

int SpaceGrid::SlotOf(const PlanetElement* element) const {
    // When nothing matches, find returns the end, whose distance from the beginning is 16, the
    // same as `slots`. Callers compare with that before they index.
    const auto found = std::ranges::find(gridIndex, element, &Ref<const PlanetElement>::Get);
    return static_cast<int>(found - gridIndex.begin());
}

Vec2 SpaceGrid::PointNear(int slot, float radius) const {
    return slot < slots ? gridNodes[slot] + Random().InsideUnitCircle() * radius : CatsLifeZone::GetRandomVector2();
}

} // namespace SpaceMergeMinigame
