#include "field/geometry/cat_grid.h"

#include "field/creatures/ai_logic.h"
#include "field/geometry/cats_life_zone.h"
#include "game_data/array_shuffle.h"

#include <array>

namespace {

constexpr int side = 4;
// The grid's span as shares of the field's corners, measured from the world's origin, and that span in steps. The last
// column and row stay short of it, which leaves room for the buttons on the right and for the heads of the top row.
constexpr float reachDownAndLeft = 0.8f;
constexpr float reachUpAndRight = 0.9f;
constexpr Vec2 stepsInSpan{3.5f, 4};

// How far from its place a point may fall.
constexpr float scatter = 0.4f;
constexpr float firstScatter = 0.5f;

struct Place {
    Vec2 position{0};
    Ref<const BaseAILogic> occupant;

    Vec2 PointWithin(float radius) const { return position + Random().InsideUnitCircle() * radius; }
};

std::array<Place, side * side> places;

// Null asks for a free place. What is found goes to the back of the line, so that new things land on one place after
// another.
Place* FindPlaceOf(const BaseAILogic* occupant) {
    const auto found = std::ranges::find_if(places, [=](const Place& place) { return place.occupant == occupant; });
    if (found == places.end())
        return nullptr;
    std::rotate(found, found + 1, places.end());
    return &places.back();
}

} // namespace

void CatGrid::Initialize() {
    const Vec2 first = Vec2(CatsLifeZone::GetMinPointOfCatsLifeZone()) * reachDownAndLeft;
    const Vec2 end = Vec2(CatsLifeZone::GetMaxPointOfCatsLifeZone()) * reachUpAndRight;
    for (int index = 0; index < side * side; ++index)
        places[index].position = first + (end - first) / stepsInSpan * Vec2(index / side, index % side);
    ArrayShuffle::Shuffle(places);
}

Vec2 CatGrid::GetTargetPosition(const BaseAILogic& logic) {
    if (const Place* home = FindPlaceOf(&logic))
        return home->PointWithin(scatter);
    Place* free = FindPlaceOf(nullptr);
    if (!free)
        return CatsLifeZone::GetRandomVector2();
    free->occupant = &logic;
    return free->PointWithin(firstScatter);
}

Vec2 CatGrid::GetRandomFreePosition() {
    const Place* free = FindPlaceOf(nullptr);
    return free ? free->PointWithin(scatter) : CatsLifeZone::GetRandomVector2();
}

void CatGrid::RemoveCat(const BaseAILogic& logic) {
    for (Place& place : places) {
        if (place.occupant == &logic)
            place.occupant = nullptr;
    }
}
