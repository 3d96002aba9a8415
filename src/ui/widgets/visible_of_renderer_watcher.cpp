/*
 * Tests late in the frame whether the sprite's bounds overlap the camera's view, and raises the
 * event when the answer changes.
 */
#include "ui/widgets/visible_of_renderer_watcher.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(VisibleOfRendererWatcher);

void VisibleOfRendererWatcher::OnLateUpdate() {
    const Ref<SpriteRenderer> renderer = node->Get<SpriteRenderer>();
    // A disabled renderer counts as out of view, wherever it is.
    SetVisible(renderer->IsEnabled() && !renderer->Bounds().Intersection(Camera::View()).IsEmpty());
}

void VisibleOfRendererWatcher::SetVisible(bool visible) {
    // The new state is stored before the event, so handlers that ask IsVisible get it.
    if (std::exchange(isVisible, visible) != visible)
        VisibleChangedEvent.Raise(visible);
}
