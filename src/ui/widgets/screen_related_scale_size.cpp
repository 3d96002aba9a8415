/*
 * Scales a node by the base screen's aspect over the display's, at creation and at each resize.
 */
#include "ui/widgets/screen_related_scale_size.h"

#include "engine/render/camera.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(ScreenRelatedScaleSize);

void ScreenRelatedScaleSize::Fields(Binder& b) {
    b("baseScreenSize", baseScreenSize);
}

void ScreenRelatedScaleSize::OnCreate() {
    // Each rescale starts from this value, so resizes do not pile up.
    baseScale = node->Scale();
    Display::ResizedEvent.Add(this, &ScreenRelatedScaleSize::Rescale);
    Rescale();
}

void ScreenRelatedScaleSize::Rescale() {
    const auto aspect = [](Vec2 size) { return size.x / size.y; };
    // A 320 x 640 display gives 0.667 / 0.5, about 1.33 times the base scale.
    node->SetScale(baseScale * aspect(baseScreenSize) / aspect(Display::Size()));
}
