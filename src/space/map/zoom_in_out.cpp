/*
 * Keeps the wanted scale in target, which pinches and wheel notches change, and brings the scroll
 * content to it frame by frame. A pinch is followed directly, while a wheel step is glided to.
 * Nothing zooms while the blocker or a popup is up.
 */
#include "space/map/zoom_in_out.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/ui/scroll_view.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(ZoomInOut);

namespace {

constexpr float leastScale = 0.4f;
constexpr float greatestScale = 1.3f;
constexpr float factorPerNotch = 1.15f;
constexpr float glideRate = 14;
constexpr float closeEnough = 0.001f;

// How much farther apart two fingers are than a frame ago, in canvas units.
float Spread(const Touch& one, const Touch& other) {
    // Taking back each finger's delta gives the last frame's distance: 300 pixels now and 280
    // before, at 2 pixels a unit, yield 10.
    const Vec2 apart = one.position - other.position;
    return (glm::length(apart) - glm::length(apart - one.delta + other.delta)) / Display::PixelsPerCanvasUnit();
}

} // namespace

void ZoomInOut::Fields(Binder& b) {
    b("Scroll", Scroll)("objects", objects)("blocker", blocker)("zoomSpeed", zoomSpeed);
}

void ZoomInOut::OnCreate() {
    target = Scroll->Content()->Scale().x;
}

void ZoomInOut::OnUpdate() {
    const std::vector<Touch>& touches = Input::Touches();
    // Checked before the early return, or a popup opened in mid-pinch would leave the objects
    // uninteractable.
    if (isPinching && touches.empty())
        SetPinching(false);
    if (blocker->IsActive() || PopupSystem::Instance().GetAmountActivePopups() > 0)
        return;
    if (touches.size() == 2) {
        SetPinching(true);
        target += Spread(touches[0], touches[1]) * zoomSpeed;
    }
    target = std::clamp(target * std::pow(factorPerNotch, Input::Wheel()), leastScale, greatestScale);
    const float scale = Scroll->Content()->Scale().x;
    const bool glides = !isPinching && std::abs(target - scale) > closeEnough;
    // The exponent makes the glide independent of the frame rate: at 60 frames a second about 79%
    // of the gap is left after each.
    Apply(glides ? Lerp(target, scale, std::exp(-glideRate * Time::RealDelta())) : target);
}

// A pinch lasts until both fingers are up, so that neither ends as a drag or as a tap on a planet.
void ZoomInOut::SetPinching(bool value) {
    isPinching = value;
    objects->interactable = !value;
    Scroll->SetEnabled(!value && !blocker->IsActive());
}

void ZoomInOut::Apply(float scale) {
    const Ref<Node> content = Scroll->Content();
    // Scaling the offset too holds the middle of the view still: from scale 1 to 1.3, an offset of
    // 100 becomes 130.
    content->SetAnchoredPosition(content->AnchoredPosition() * (scale / content->Scale().x));
    content->SetScale(scale);
}
