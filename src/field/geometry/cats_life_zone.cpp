/*
 * Turns the camera's view into the box that the field's things live in, and answers where a thing
 * may stand, how deep it is drawn and which random or grid points it may take. CalculateGameArea
 * writes the box, the small middle box and the depth into static members, and the static queries
 * read those. Positions for things mostly pass through GetPosition3D, which clamps the point and
 * derives z from its height and group. FieldButtons components add their nodes to a shared list,
 * and ClearOfButtons reads it to move feet below the buttons.
 */
#include "field/geometry/cats_life_zone.h"

#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "field/geometry/cat_grid.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_COMPONENT(CatsLifeZone);
REGISTER_COMPONENT(FieldButtons);

namespace {

// Counts on Cat being the last kind. A kind added behind it must take its place here, or
// GetCorrectZ would put that kind beyond the back of the box.
constexpr int groupCount = static_cast<int>(EntityOrder::Cat) + 1;
// Random points keep to this share of the field, measured from its centre.
constexpr Vec2 randomReach{0.8f, 0.6f};

// What stands clear of a button keeps this far below it, in world units, so that a button that pulses does not touch
// it.
constexpr float buttonGap = 0.05f;

// The jungle of the hybrids hangs low over its region.
constexpr int jungleRegion = 2;
// A share of the top's y as measured from the world's origin, not of the box's height: a top at 4
// comes down to 2.6.
constexpr float jungleHeadroom = 0.65f;

// False while the player's data is not loaded or no planet is current, so the limits are then
// those of the full box.
bool IsInJungle() {
    const Ref<PlanetItemWrapper> planet =
        PlayerData::IsInited() ? PlayerData::DataPlanets().GetCurrentPlanet() : nullptr;
    return planet && planet->PlanetProgressData().ActualRace() == TypeRace::Hybrids &&
           planet->GetIdCurrentRegion() == jungleRegion;
}

// A point on an edge counts as outside, so one that clamping has just brought to the border of the
// box is not in the zone.
bool IsStrictlyInside(const Rect& box, Vec2 point) {
    return point.x > box.min.x && point.x < box.max.x && point.y > box.min.y && point.y < box.max.y;
}

// Rectangles that only share an edge do not meet: spans 0 to 1 and 1 to 2 fail the strict
// comparison.
bool Meet(const Rect& one, const Rect& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

Rect InWorld(const Node& widget) {
    const Rect pixels = widget.ScreenRect();
    return {Camera::ScreenToWorld(pixels.min), Camera::ScreenToWorld(pixels.max)};
}

} // namespace

void CatsLifeZone::Fields(Binder& b) {
    b("margin", margin)("saveSizeFactor", saveSizeFactor)("boxDepth", boxDepth);
}

void CatsLifeZone::Init() {
    // Set before the area is calculated, so that listeners of the event already find the instance.
    // The grid comes last because it is laid over the finished box.
    instance = this;
    CalculateGameArea();
    CatGrid::Initialize();
}

void CatsLifeZone::CalculateGameArea() {
    catBox = margin.Inside(Camera::View());
    // Shares the centre of the big box: with a factor of 0.4, a box 10 wide gets a middle 4 wide.
    safeCatBox = Rect::Around(catBox.Center(), catBox.Size() * saveSizeFactor);
    depth = boxDepth;
    // Raised after the boxes and the depth are written, since listeners may ask for positions at
    // once.
    LifeZoneCalculatedEvent.Raise();
}

Vec3 CatsLifeZone::GetMinPointOfCatsLifeZone() {
    return {catBox.min, -depth / 2};
}

Vec3 CatsLifeZone::GetMaxPointOfCatsLifeZone() {
    return {catBox.max.x, GetMaxYPositionOfSafeLifeZone(), depth / 2};
}

float CatsLifeZone::GetMaxYPositionOfSafeLifeZone() {
    return IsInJungle() ? catBox.max.y * jungleHeadroom : catBox.max.y;
}

bool CatsLifeZone::IsPointInZone(Vec2 point) {
    return IsStrictlyInside({catBox.min, Vec2(GetMaxPointOfCatsLifeZone())}, point);
}

bool CatsLifeZone::IsPointInSafeZone(Vec2 point) {
    return IsStrictlyInside(safeCatBox, point);
}

Vec3 CatsLifeZone::GetPosition3D(Vec2 point, EntityOrder group) {
    // The depth takes the unclamped y, which does no harm: GetCorrectZ limits the height to 0 to 1
    // itself. The clamp is to the whole box, so a point above the jungle's lower line stays there.
    return {ClampInLifeZone(point), GetCorrectZ(point.y, group)};
}

float CatsLifeZone::GetCorrectZ(float y, EntityOrder group) {
    const float height = Clamp01((y - catBox.min.y) / catBox.Size().y);
    // With a depth of 10 and five groups, each band is 2 deep. A Cat halfway up gives (4 + 0.5) /
    // 5 = 0.9, which is z = 4; a Chest at the bottom gives z = -5.
    return Lerp(-depth / 2, depth / 2, (static_cast<float>(group) + height) / groupCount);
}

Vec2 CatsLifeZone::ClampInLifeZone(Vec2 point) {
    return GetCorrectVector2(point, {catBox.min.y, catBox.max.y});
}

Vec2 CatsLifeZone::ClampInCatBox(Vec2 point) {
    return GetCorrectVector2(point, {catBox.min.y, GetMaxYPositionOfSafeLifeZone()});
}

Vec2 CatsLifeZone::GetCorrectVector2(Vec2 point, Vec2 rangeY) {
    return {GetCorrectX(point.x), GetCorrectY(point.y, rangeY[0], rangeY[1])};
}

float CatsLifeZone::GetCorrectX(float x) {
    return std::clamp(x, catBox.min.x, catBox.max.x);
}

// The lower bound is applied last and so wins: y = 1 in a range from 3 to 2 gives 3. std::clamp
// does not allow such a range.
float CatsLifeZone::GetCorrectY(float y, float minY, float maxY) {
    // Something taller than the field has a range that is upside down.
    return std::max(std::min(y, maxY), minY);
}

float CatsLifeZone::GetCorrectXOnDisplay(float x, float halfWidth) {
    const Rect view = Camera::View();
    const float lowest = view.min.x + halfWidth;
    const float highest = view.max.x - halfWidth;
    // In a view from -5 to 5, a half width of 1 brings x = 4.7 to 4. A half width of 6 turns the
    // limits round, 1 above -1, and gives the centre.
    return lowest > highest ? view.Center().x : std::clamp(x, lowest, highest);
}

Vec2 CatsLifeZone::ClearOfButtons(Vec2 feet, const Rect& body) {
    // Nodes are added by FieldButtons::OnCreate and leave the list only here, once their reference
    // has become null. The loops below rely on that, as they use the groups unchecked.
    std::erase_if(buttonGroups, [](const Ref<Node>& group) { return !group; });
    const Vec2 asked = feet;
    // Each move takes the feet lower, to below one more widget, so this ends. A body just below a widget may still
    // meet it by a rounding of the sum; that is no move.
    for (bool moved = true; std::exchange(moved, false);) {
        for (const Ref<Node>& group : buttonGroups) {
            if (!group->IsActiveInTree())
                continue;
            for (const Ref<Node>& widget : group->Children()) {
                const Rect button = InWorld(*widget);
                // Where the feet must be for the body's top to lie under the gap: a button whose
                // bottom is at 3 and a body reaching 1 above its feet give 1.95.
                const float below = button.min.y - buttonGap - body.max.y;
                if (widget->IsActiveInTree() && !button.IsEmpty() && below < feet.y &&
                    Meet({feet + body.min, feet + body.max}, button)) {
                    feet.y = below;
                    // The lower place may lie under a widget that was already passed, so all
                    // groups are gone through once more.
                    moved = true;
                }
            }
        }
    }
    // A giant is too tall to stand clear of them anywhere on the field, and keeps its place.
    return feet.y < catBox.min.y ? asked : feet;
}

Vec2 CatsLifeZone::ClearOfButtons(const Node& creature, Vec2 feet) {
    const HitArea* area = creature.parts.hitArea;
    if (!area)
        return feet;
    const Rect touched = area->Bounds();
    // Taking away the present position leaves the body relative to the feet, so it can be tried at
    // feet other than where the creature stands now.
    const Vec2 at(creature.WorldPosition());
    return ClearOfButtons(feet, {touched.min - at, touched.max - at});
}

void CatsLifeZone::PlaceClearOfButtons(Node& thing, Vec2 feet, EntityOrder group) {
    thing.SetPosition(GetPosition3D(feet, group));
    // Starts from the position just set, which is already clamped to the box. Depth is worked out
    // again because lower feet belong further to the front.
    thing.SetPosition(GetPosition3D(ClearOfButtons(thing, Vec2(thing.Position())), group));
}

Vec2 CatsLifeZone::TowardsCenter(Vec2 point, Vec2 share) {
    const Vec2 center = catBox.Center();
    // With the centre at 0, the point (5, 3) and the share (0.8, 0.6) give (4, 1.8).
    return center + (point - center) * share;
}

float CatsLifeZone::GetRandomX() {
    return TowardsCenter({Random().Float(catBox.min.x, catBox.max.x), 0}, randomReach).x;
}

float CatsLifeZone::GetRandomY() {
    return TowardsCenter({0, Random().Float(catBox.min.y, GetMaxYPositionOfSafeLifeZone())}, randomReach).y;
}

Vec2 CatsLifeZone::GetRandomVector2() {
    // The pull is towards the centre of the whole box and can raise a low point, so y is held
    // below the safe line afterwards.
    return {GetRandomX(), GetCorrectY(GetRandomY(), GetMinYPositionOfSafeLifeZone(), GetMaxYPositionOfSafeLifeZone())};
}

Rect CatsLifeZone::GetRandomArea() {
    const Vec2 top(catBox.max.x, GetMaxYPositionOfSafeLifeZone());
    return {TowardsCenter(catBox.min, randomReach), TowardsCenter(top, randomReach)};
}

Vec3 CatsLifeZone::GetRandomPosition3D(EntityOrder group) {
    return GetPosition3D(GetRandomVector2(), group);
}

Vec3 CatsLifeZone::GetRandomFreeGridPosition(EntityOrder group) {
    return GetPosition3D(CatGrid::GetRandomFreePosition(), group);
}

Vec3 CatsLifeZone::GetGridTargetPosition(const BaseAILogic& logic, EntityOrder group) {
    // More than a query: a walker without a home takes one through this call.
    return GetPosition3D(CatGrid::GetTargetPosition(logic), group);
}

void CatsLifeZone::RemoveCatFromGrid(const BaseAILogic& logic) {
    CatGrid::RemoveCat(logic);
}

void FieldButtons::OnCreate() {
    CatsLifeZone::buttonGroups.push_back(node);
}
