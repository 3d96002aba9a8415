#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// A sparkle that swells and dies away as it turns: once when told to, or over and over while it is enabled.
class DiamondShineScript : public Component {
public:
    void Fields(Binder& b) override;

    // A time of 0 keeps the layout's.
    void Init(bool willRepeate, float delay, float time);
    void StartShine();
    void StopShine();

private:
    void OnCreate() override { node->SetScale(0); }
    void OnEnable() override;
    void OnDisable() override { StopShine(); }

    float delayTime = 0;
    float animationTime = 1;
    float startRotate = 45;
    float endRotate = 90;
    Ease easyStart = Ease::OutQuad;
    Ease easyEnd = Ease::OutQuad;
    bool isRepeate = true;

    Tween shiningSequence;
};

// A glare that sweeps over the diamond counter every few seconds, with a sparkle after it.
class DiamondPanelGlare : public Component {
public:
    void Fields(Binder& b) override;

    void StartGlaring();
    void StopGlaring();

private:
    void OnStart() override;

    Vec2 fromPosition{0};
    Vec2 toPosition{0};
    float timeMove = 1;
    float timePause = 1;
    Ref<DiamondShineScript> diamondShine;

    Tween glaringTween;
};

// Rays that turn behind a reward for as long as they are enabled.
class DiamondRewardAnimation : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnEnable() override;
    void OnDisable() override { turning.End(); }

    Ref<Graphic> glowImage;
    Scope turning;
};
