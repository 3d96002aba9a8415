/*
 * Two stacked images are driven to the same fill amount, either at once or by one tween sequence,
 * and the upper one's opacity makes the flash. The stored value changes only when an amount is set
 * or a fill completes, so during a fill it still reads the old amount.
 */
#include "ui/effects/progress_bar.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(ProgressBar);
REGISTER_COMPONENT(FillImageBar);

void ProgressBar::Fields(Binder& b) {
    b("fillImage", fillImage)("shineFillImage", shineFillImage)("value", value);
}

void ProgressBar::SetFillAmount(float targetAmount) {
    value = targetAmount;
    fillImage->SetFillAmount(value);
    shineFillImage->SetFillAmount(value);
    shineFillImage->SetAlpha(0);
}

void ProgressBar::StartFilling(float targetAmount, float time, bool withShine, Callback<> callBack) {
    filling = Tween::Sequence(this)
                  .Insert(0, Tween::Fill(fillImage, targetAmount, time))
                  .Insert(0, Tween::Fill(shineFillImage, targetAmount, time));
    if (withShine) {
        // With a time of 1, the shine brightens from 0 to 0.5 s and fades out from 0.5 to 1 s,
        // ending together with the fill.
        const float half = time / 2;
        filling.Insert(0, Tween::Fade(shineFillImage, 1, half)).Insert(half, Tween::Fade(shineFillImage, 0, half));
    }
    // The callback comes last, because it often empties the bar or starts the next fill.
    filling.OnComplete(this, [this, targetAmount, callBack] {
        SetFillAmount(targetAmount);
        callBack();
    });
}

void FillImageBar::Fields(Binder& b) {
    b("imageFill", imageFill);
}

void FillImageBar::SetFill(float value) {
    imageFill->SetFillAmount(value);
}
