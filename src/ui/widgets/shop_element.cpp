/*
 * Flashes a highlight at full strength, fades it out and then calls the derived row's
 * AnimateFinished.
 */
#include "ui/widgets/shop_element.h"

#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"

void ShopElement::Fields(Binder& b) {
    b("highlightImage", highlightImage);
}

void ShopElement::AnimateBought(float fadeTime) {
    highlightImage->alpha = 1;
    // InQuart starts slowly: halfway through, the highlight is still at about 0.94.
    Tween::Fade(highlightImage, 0, fadeTime)
        .Eased(Ease::InQuart)
        .EndsWith(this)
        .OnComplete(this, &ShopElement::AnimateFinished);
}
