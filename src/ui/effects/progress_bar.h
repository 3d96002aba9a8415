#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// A bar that fills smoothly, with a second image over it that can flash on the way.
class ProgressBar : public Component {
public:
    void Fields(Binder& b) override;

    float Value() const { return value; }
    void SetFillAmount(float targetAmount);

    void StartFilling(float targetAmount, float time, bool withShine, Callback<> callBack = nullptr);
    // Jumps to the end of a running fill, calling back as it would have.
    void StopFilling() { filling.Complete(); }

private:
    Ref<Image> fillImage;
    Ref<Image> shineFillImage;
    float value = 0;

    Tween filling;
};

// A bar that shows what it is told at once.
class FillImageBar : public Component {
public:
    void Fields(Binder& b) override;

    void SetFill(float value);

private:
    Ref<Image> imageFill;
};
