/*
 * Carries a chest across the camera's view from left to right, and hands over to OnCaught if it is
 * pressed on the way.
 */
#include "store/chests/flying_chest.h"

#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "field/geometry/cats_life_zone.h"
#include "ui/sound/sound_controller.h"

void FlyingChest::Fields(Binder& b) {
    b("body", body)("openStoreBoxSound", openStoreBoxSound);
    b("positionLeftY", positionLeftY)("positionRightY", positionRightY);
}

void FlyingChest::Fly() {
    constexpr float flightSeconds = 15;
    constexpr float halfWingspan = 1;
    const Rect view = Camera::View();

    isActiveChest = true;
    Tween::KillAll(node);
    body->SetActive(true);
    // It starts and ends out of sight: with a view from -5 to 5, it flies from -6 to 6.
    node->SetPosition(
        Vec3(view.min.x - halfWingspan, positionLeftY, CatsLifeZone::GetCorrectZ(positionLeftY, EntityOrder::Chest)));
    Tween::MoveX(node, view.max.x + halfWingspan, flightSeconds).Eased(Ease::Linear);
    // Rest is virtual, so a derived override runs here too.
    Tween::MoveY(node, positionRightY, flightSeconds).Eased(Ease::InOutQuad).OnComplete(this, &FlyingChest::Rest);
}

void FlyingChest::Rest() {
    isActiveChest = false;
    Tween::KillAll(node);
    body->SetActive(false);
}

void FlyingChest::OnPointerDown(PointerEvent&) {
    if (!isActiveChest)
        return;
    SoundController::Play2D(openStoreBoxSound);
    // Resting first clears isActiveChest, so a second press cannot catch the same chest again.
    Rest();
    OnCaught();
}
