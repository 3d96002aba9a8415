/*
 * Copies the example's size to another node, once at the start and then at each turn of an endless
 * 0.2 second sequence. The size last copied is kept, and new ones are measured against it.
 */
#include "ui/widgets/rect_transform_synchroniser.h"

#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(RectTransformSynchroniser);

namespace {

constexpr float checkSeconds = 0.2f;
constexpr float tolerance = 1;

} // namespace

void RectTransformSynchroniser::Fields(Binder& b) {
    b("example", example)("currentTransform", currentTransform);
}

void RectTransformSynchroniser::OnStart() {
    Follow();
    Tween::Sequence(this)
        .AppendInterval(checkSeconds)
        .Loops(Tween::forever)
        .OnLoop(this, &RectTransformSynchroniser::Follow);
}

void RectTransformSynchroniser::Follow() {
    const Vec2 size = example->Size();
    const Vec2 change = glm::abs(size - lastRect);
    // One side must differ by more than 1: after 100 x 50, 101 x 50 is passed over and 102 x 50 is
    // copied. Small changes add up, since lastRect moves only with a copy. A negative height is
    // skipped.
    if (std::max(change.x, change.y) <= tolerance || size.y < 0)
        return;
    currentTransform->SetSize(size);
    Log::Warning("Refresh size from ({}, {}) to ({}, {})", lastRect.x, lastRect.y, size.x, size.y);
    lastRect = size;
}
