#pragma once

#include "engine/scene/node.h"

class Text;

// Makes its node's text the smoothed frame rate, once `isActive` has been set.
class FPSCounter : public Component {
public:
    static inline bool isActive = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float deltaTime = 0;
};

// Shows testers the player's ad group, and how long it is until the next interstitial may come.
class TestIntertitialLogic : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Text> text;
    Ref<Text> textTimer;
};
