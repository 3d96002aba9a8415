/*
 * Plays an explosion of 0.8 seconds: particles at once, then a wave that grows from 0.2 and fades
 * from 0.5. SetBurning marks its start and end, and isLocked stays true in between.
 */
#include "space/minigames/merge/merge_explosion.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"

namespace SpaceMergeMinigame {

REGISTER_COMPONENT(MergeExplosion);

void MergeExplosion::Fields(Binder& b) {
    b("explosionImage", explosionImage)("particleSystem", particleSystem);
}

void MergeExplosion::Explode() {
    constexpr float waveStart = 0.2f;
    constexpr float fadeStart = 0.5f;
    constexpr float waveScale = 12;
    // Taken once, as the tweens leave the image transparent and a later reading would lose the
    // colour.
    if (!explosionColor)
        explosionColor = explosionImage->color;
    SetBurning(true);
    explosionImage->node->SetScale(0);
    explosionImage->color = explosionColor->WithAlpha(0);

    // An earlier run has to go first, or its completion would switch off the new explosion.
    Tween::KillAll(this);
    Tween::Sequence(this)
        .Insert(waveStart, Tween::Tint(explosionImage, *explosionColor, 0.1f).Eased(Ease::InOutQuad))
        .Insert(waveStart, Tween::Scale(explosionImage->node, waveScale, 0.6f).Eased(Ease::OutQuad))
        .Insert(fadeStart, Tween::Tint(explosionImage, Color{0, 0, 0, 0}, 0.3f).Eased(Ease::InOutQuad))
        .OnComplete(this, [this] { SetBurning(false); });
}

void MergeExplosion::SetBurning(bool value) {
    isLocked = value;
    particleSystem->SetActive(value);
    explosionImage->SetActive(value);
}

} // namespace SpaceMergeMinigame
