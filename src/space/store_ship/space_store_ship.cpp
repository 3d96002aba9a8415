/*
 * Flies the trader's ship up the map with three tweens: one climb that ends, and a sway and a
 * flicker that loop until FinishMoving kills them. Refresh may be called at will, because isMoving
 * bars a second flight.
 */
#include "space/store_ship/space_store_ship.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "experiments/sinks/new_currency_sinks_helper.h"

REGISTER_COMPONENT(SpaceStoreShip);

namespace {

constexpr float flightTime = 30;
constexpr float swayX = -300;
constexpr float swayTime = 5;
constexpr float flameStretch = 1.5f;
constexpr float flameTime = 0.8f;

} // namespace

void SpaceStoreShip::Fields(Binder& b) {
    b("shipTransform", shipTransform)("shipThrusters", shipThrusters)("startPoint", startPoint)("endPoint", endPoint);
}

void SpaceStoreShip::Refresh() {
    if (!isMoving && NewCurrencySinksHelper::CanStartSpaceStoreShip())
        StartMoving();
}

void SpaceStoreShip::StartMoving() {
    isMoving = true;
    shipTransform->SetActive(true);
    shipTransform->SetAnchoredPosition(startPoint);
    // The last flight may have left the flame half stretched.
    shipThrusters->SetScale(1);
    // The climb alone decides when the flight ends. In its 30 seconds the sway makes six legs of 5
    // seconds.
    Tween::MoveAnchoredY(shipTransform, endPoint.y, flightTime).OnComplete(this, &SpaceStoreShip::FinishMoving);
    Tween::MoveAnchoredX(shipTransform, swayX, swayTime).Eased(Ease::InOutQuad).Loops(Tween::forever, Loop::Yoyo);
    Tween::ScaleY(shipThrusters, flameStretch, flameTime).Loops(Tween::forever, Loop::Yoyo);
}

void SpaceStoreShip::FinishMoving() {
    isMoving = false;
    shipTransform->SetActive(false);
    Tween::KillAll(shipTransform);
    Tween::KillAll(shipThrusters);
    // The helper hears of the ship on its arrival, not at take-off.
    NewCurrencySinksHelper::StartSpaceStoreShip();
}
