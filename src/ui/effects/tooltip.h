#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// Grows when it is shown, and shrinks away at the next touch anywhere. It finishes either motion undisturbed.
class Tooltip : public Component {
public:
    void Fields(Binder& b) override;

    void Show();
    void Close();

private:
    void OnUpdate() override;
};

// Deactivates its node some time after each activation.
class HideAfterDelay : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnEnable() override;
    void OnDisable() override { hiding.Kill(); }

    float time = 1;
    Tween hiding;
};
