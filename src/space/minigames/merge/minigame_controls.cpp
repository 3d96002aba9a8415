/*
 * Turns the screen point of a tap into a world point at depth 0 and passes it on.
 */
#include "space/minigames/merge/minigame_controls.h"

#include "engine/render/camera.h"
#include "engine/scene/binder.h"

namespace SpaceMergeMinigame {

REGISTER_COMPONENT(ClickCatcher);
REGISTER_COMPONENT(DustBuyButton);

void ClickCatcher::OnPointerClick(PointerEvent& event) {
    onClick(Vec3(Camera::ScreenToWorld(event.position), 0));
}

} // namespace SpaceMergeMinigame
