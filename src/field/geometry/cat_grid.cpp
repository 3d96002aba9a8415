#include "field/geometry/cat_grid.h"

#include "field/creatures/ai_logic.h"
#include "field/geometry/cats_life_zone.h"
#include "game_data/array_shuffle.h"

#include <array>

namespace {

constexpr int side = 4;
// The grid's span as shares of the way from the field's centre to its corners, and that span in steps. The last column
// and row stay short of it, which leaves room for the buttons on the right and for the heads of the top row.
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

// What is found goes to the back of the line, so that new things land on one place after another.
Place* MoveToBack(std::array<Place, side * side>::iterator found) {
    if (found == places.end())
        return nullptr;
    std::rotate(found, found + 1, places.end());
    return &places.back();
}

// Null asks for a free place.
Place* FindPlaceOf(const BaseAILogic* occupant) {
    return MoveToBack(std::ranges::find_if(places, [=](const Place& place) { return place.occupant == occupant; }));
}

float DistanceToNearestOccupied(const Place& free) {
    float nearest = std::numeric_limits<float>::max();
    for (const Place& place : places) {
        if (place.occupant)
            nearest = std::min(nearest, glm::distance(place.position, free.position));
    }
    return nearest;
}

// A newcomer settles as far from the others as the free places allow, so that walkers rest apart while there is room.
Place* FindRoomiestFreePlace() {
    auto roomiest = places.end();
    float room = -1;
    for (auto place = places.begin(); place != places.end(); ++place) {
        if (place->occupant)
            continue;
        if (const float distance = DistanceToNearestOccupied(*place); distance > room) {
            room = distance;
            roomiest = place;
        }
    }
    return MoveToBack(roomiest);
}

} // namespace

void CatGrid::Initialize() {
    const Vec2 first =
        CatsLifeZone::TowardsCenter(Vec2(CatsLifeZone::GetMinPointOfCatsLifeZone()), Vec2(reachDownAndLeft));
    const Vec2 end =
        CatsLifeZone::TowardsCenter(Vec2(CatsLifeZone::GetMaxPointOfCatsLifeZone()), Vec2(reachUpAndRight));
    for (int index = 0; index < side * side; ++index)
        places[index].position = first + (end - first) / stepsInSpan * Vec2(index / side, index % side);
    ArrayShuffle::Shuffle(places);
}

Vec2 CatGrid::GetTargetPosition(const BaseAILogic& logic) {
    if (const Place* home = FindPlaceOf(&logic))
        return home->PointWithin(scatter);
    Place* free = FindRoomiestFreePlace();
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
