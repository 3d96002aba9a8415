/*
 * After a short delay each star enters an endless cycle, in which the end of one glide starts the
 * next. The delayed starts and the moves share one scope, so disabling stops them all before the
 * stars are hidden.
 */
#include "ui/effects/stars_glare.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(StarsGlare);

namespace {

constexpr float startDelay = 0.2f;

} // namespace

void StarsGlare::Fields(Binder& b) {
    b("pivodObject", pivodObject)("fromPosition", fromPosition)("toPosition", toPosition);
    b("timeMove", timeMove)("timePause", timePause)("starsTransform", starsTransform);
}

void StarsGlare::OnStart() {
    for (const Ref<Node>& star : starsTransform)
        Tween::Call(&glides, startDelay, [this, star] { Glide(star); }).Unscaled();
}

void StarsGlare::OnDisable() {
    glides.End();
    for (const Ref<Node>& star : starsTransform)
        star->SetActive(false);
}

void StarsGlare::Glide(Ref<Node> star) {
    // Maps the pivot's space to the world and then into the star's parent. Worked out anew for
    // each glide, so a pivot that has moved is followed from the next one on.
    const Affine fromPivot = star->Parent()->ToWorld().Inverse() * pivodObject->ToWorld();
    star->SetActive(true);
    star->SetPosition(fromPivot(fromPosition));
    Tween::Move(star, fromPivot(toPosition), timeMove)
        .Delay(timePause)
        .EndsWith(&glides)
        .OnComplete(this, [this, star] { Glide(star); });
}
