/*
 * Joins three parts into one planet: a node that is dragged, a picture that trails it, and touch
 * logic added on first need. A tap or a drop reaches the find-pair callback, which must be set
 * before the planet is switched on for touches.
 */
#include "space/minigames/merge/planet_element.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "field/creatures/tap_drag_logic.h"
#include "ui/sound/sound_controller.h"

namespace SpaceMergeMinigame {

REGISTER_COMPONENT(PlanetElement);

namespace {

constexpr Vec3 belowScreen{0, -6, 0};
// The share of the remaining gap closed at each fixed step. A gap of 6 shrinks to 5.25, then to
// about 4.59, so the picture slows down as it arrives.
constexpr float glidePerStep = 1.0f / 8;

} // namespace

void PlanetElement::Fields(Binder& b) {
    b("renderer", renderer)("collider", collider)("clickSound", clickSound);
}

void PlanetElement::Init() {
    if (!tapDragLogic)
        tapDragLogic = node->Add<TapDragLogic>();
}

void PlanetElement::SetElementData(int id, Sprite sprite, float scale, float radius) {
    elementId = id;
    renderer->sprite = std::move(sprite);
    renderer->node->SetScale(scale);
    collider->radius = radius;
}

void PlanetElement::SetPosition(Vec3 position) {
    node->SetPosition(position);
    renderer->node->SetPosition(belowScreen);
}

void PlanetElement::SetActive(bool value) {
    active = value;
    renderer->SetActive(value);
    node->SetActive(value);
    ToggleTapDragLogic(value);
}

void PlanetElement::ToggleTapDragLogic(bool value) {
    Init();
    tapDragLogic->SetDraggable(value);
    // Ending the old subscriptions first keeps a second switch-on from asking for a pair twice per
    // tap.
    seekingPair.End();
    if (!value)
        return;
    tapDragLogic->ClickEvent.Add(&seekingPair, [this] { WantToFindPair(); });
    tapDragLogic->EndDragEvent.Add(&seekingPair, [this] { WantToFindPair(); });
}

void PlanetElement::SetClickCallback(Callback<Vec3> callback) {
    Init();
    // Bound to the element rather than to seekingPair, so ToggleTapDragLogic leaves it in place.
    tapDragLogic->ClickEvent.Add(this, [this, callback] { callback(Vec3(node->WorldPosition(), node->Z())); });
}

void PlanetElement::PlayMergeSound() const {
    SoundController::Play2D(clickSound);
}

void PlanetElement::OnFixedUpdate() {
    Node& picture = *renderer->node;
    picture.SetPosition(Lerp(Vec3(picture.Position(), picture.Z()), Vec3(node->Position(), node->Z()), glidePerStep));
}

} // namespace SpaceMergeMinigame
