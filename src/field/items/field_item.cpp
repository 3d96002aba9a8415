/*
 * Lays an item on the field, moves it from under buttons, and turns a tap or the start of a drag
 * into a single opening. Place undoes the block and the fade left from the item's last use.
 */
#include "field/items/field_item.h"

#include "engine/core/time.h"
#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "ui/sound/sound_controller.h"

namespace {

// How fast, in world units a second, it moves from under a button that has come over it.
constexpr float stepOutSpeed = 2.5f;

} // namespace

void FieldItem::Fields(Binder& b) {
    b("group", group)("hitArea", hitArea)("openSound", openSound);
}

void FieldItem::Place(int recordIndex, Vec2 feet, EntityOrder depthGroup) {
    index = recordIndex;
    Unblock();
    isFading = false;
    group->alpha = 1;
    node->SetScale(1);
    depth = depthGroup;
    CatsLifeZone::PlaceClearOfButtons(*node, feet, depthGroup);
}

void FieldItem::OnFixedUpdate() {
    if (IsBlocked() || isFading)
        return;
    const Vec2 feet(node->Position());
    // Only y changes. At 2.5 units a second a step of 0.02 seconds lowers it by 0.05, and the max
    // stops it at the clear spot.
    if (const float clear = CatsLifeZone::ClearOfButtons(*node, feet).y; clear < feet.y)
        node->SetPosition(
            CatsLifeZone::GetPosition3D({feet.x, std::max(clear, feet.y - stepOutSpeed * Time::Delta())}, depth));
}

void FieldItem::OnBeginDrag(PointerEvent& event) {
    event.CancelDrag();
    Open();
}

void FieldItem::Open() {
    if (IsBlocked())
        return;
    // Blocked before the opener runs, so a second touch finds nothing to open.
    Block();
    SoundController::Play2D(openSound);
    opener();
    OnOpened();
}

void FieldItem::FadeOut(float seconds, Callback<> onHidden) {
    // Ended before the fade is tied to it, or the fade would end too.
    stay.End();
    Block();
    isFading = true;
    Tween::Fade(group, 0, seconds).Eased(Ease::Linear).EndsWith(&stay).OnComplete(std::move(onHidden));
}
