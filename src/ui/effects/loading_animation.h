#pragma once

#include "ui/effects/looping_animation.h"

// A spinner that turns in steps.
class LoadingAnimation : public LoopingAnimation {
public:
    void Fields(Binder& b) override;

private:
    Tween Begin() override;

    float speed = 1; // Seconds a step.
};

// A row of dots that light up one after another.
class LoadingAnimateScript : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnEnable() override;
    void OnDisable() override { Tween::KillAll(this); }

    std::vector<Ref<Image>> images;
    float speed = 1.5f;
};
