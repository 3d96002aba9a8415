#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// The trader who now and then climbs across the space map. A flight runs to its end even if the map closes.
class SpaceStoreShip : public Component {
public:
    void Fields(Binder& b) override;

    // Starts a flight if one is due.
    void Refresh();

private:
    void StartMoving();
    void FinishMoving();

    Ref<Node> shipTransform;
    Ref<Node> shipThrusters;
    Vec2 startPoint{0, -2140};
    Vec2 endPoint{0, 2140};
    bool isMoving = false;
};
