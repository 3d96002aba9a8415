#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

class BaseAILogic;

// The kinds of things on the field, from the front to the back. Each has a band of depth to itself.
enum class EntityOrder { Chest = 0, SpecialCurrency = 1, StoreBox = 2, Capsule = 3, Cat = 4 };

// The box of the world in which everything on a field lives, and the answer to every question of where.
//
// The camera stays at the origin and backgrounds are centred on it. The box lies over their open ground, below the
// buttons at the top, and grows downwards with a taller display. The field's parents are unmoved and unscaled: a local
// position is a world position. Random points, the grid and the top creature's walk keep to shares of the box measured
// from its centre, so they spread over whatever ground the display shows.
// Its node is LifeZone in the layout field/creatures.
class CatsLifeZone : public Component {
public:
    void Fields(Binder& b) override;

    // Null, and the box empty, before Init. Whoever must place something sooner waits for the event, which comes before
    // the grid is laid.
    static Ref<CatsLifeZone> Instance() { return instance; }
    static inline Event<> LifeZoneCalculatedEvent;
    void Init();
    void CalculateGameArea();

    // The limits. The safe upper line is the box's top, except in a region whose ground ends lower.
    static Vec2 GetCenterOfZone() { return catBox.Center(); }
    static Vec3 GetMinPointOfCatsLifeZone();
    static Vec3 GetMaxPointOfCatsLifeZone();
    static float GetMinYPositionOfSafeLifeZone() { return catBox.min.y; }
    static float GetMaxYPositionOfSafeLifeZone();
    // Strictly inside: the field, or the small box in its middle.
    static bool IsPointInZone(Vec2 point);
    static bool IsPointInSafeZone(Vec2 point);

    // Depth: what stands lower is in front. GetPosition3D also brings the point into the box.
    static Vec3 GetPosition3D(Vec2 point, EntityOrder group);
    static float GetCorrectZ(float y, EntityOrder group);

    // Clamping: to the whole box, to below the safe line, or to a given range (lowest, highest) of y.
    static Vec2 ClampInLifeZone(Vec2 point);
    static Vec2 ClampInCatBox(Vec2 point);
    static Vec2 GetCorrectVector2(Vec2 point, Vec2 rangeY);
    static float GetCorrectX(float x);
    static float GetCorrectY(float y, float minY, float maxY);
    // Moves x, the middle of something that wide, until all of it is on the display; or to the middle if it cannot be.
    static float GetCorrectXOnDisplay(float x, float halfWidth);

    // The feet of something whose body lies so around them, moved down until the body is under none of the buttons
    // that lie over the field (see FieldButtons); left where they are if the box is too short for that.
    static Vec2 ClearOfButtons(Vec2 feet, const Rect& body);
    // The same for a creature of the field, by the area where it is touched.
    static Vec2 ClearOfButtons(const Node& creature, Vec2 feet);
    // Sets a thing of the field down at its feet, in the box and at its group's depth, and then below the buttons by
    // the area where it is touched, so that the player can reach it there.
    static void PlaceClearOfButtons(Node& thing, Vec2 feet, EntityOrder group);

    // A share of the way from the box's centre to a point.
    static Vec2 TowardsCenter(Vec2 point, Vec2 share);

    // Random points, which keep away from the edges.
    static float GetRandomX();
    static float GetRandomY();
    static Vec2 GetRandomVector2();
    static Vec3 GetRandomPosition3D(EntityOrder group);
    // The box that those points come from.
    static Rect GetRandomArea();

    // Points of the grid that keeps things from piling up.
    static Vec3 GetRandomFreeGridPosition(EntityOrder group);
    static Vec3 GetGridTargetPosition(const BaseAILogic& logic, EntityOrder group);
    static void RemoveCatFromGrid(const BaseAILogic& logic);

private:
    friend class FieldButtons;
    static inline std::vector<Ref<Node>> buttonGroups;
    static inline Ref<CatsLifeZone> instance;
    static inline Rect catBox;
    static inline Rect safeCatBox;
    static inline float depth = 0;

    // From the display's edges to the box's, in world units.
    Insets margin;
    float saveSizeFactor = 0.4f;
    float boxDepth = 10;
};

// A group of the interface's buttons that lies over the field, such as a column of them: while it shows, no creature
// stands under any of its widgets.
class FieldButtons : public Component {
private:
    void OnCreate() override;
};
