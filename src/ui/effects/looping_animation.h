#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// A motion that starts over whenever its component is enabled, and runs for as long as it is.
class LoopingAnimation : public Component {
protected:
    // Sets the starting pose and makes the endless tween.
    virtual Tween Begin() = 0;

private:
    void OnEnable() final { tween = Begin().EndsWith(this); }
    void OnDisable() final { tween.Kill(); }

    Tween tween;
};

// Swells and shrinks.
class Pulse : public LoopingAnimation {
public:
    void Fields(Binder& b) override;

private:
    Tween Begin() override;

    Vec2 startScale{1};
    float koefEndScale = 1.2f;
    float koefSpeed = 1; // Seconds one way.
};

// Makes its node, or the one named, hop every few seconds.
class JumpAnimation : public LoopingAnimation {
public:
    void Fields(Binder& b) override;

private:
    void OnCreate() override;
    Tween Begin() override;

    Ref<Node> rtr;
    float startY = 0;
};

// Turns from 0 to an angle, over and over.
class RotationAnimation : public LoopingAnimation {
public:
    void Fields(Binder& b) override;

private:
    Tween Begin() override;

    float timeRotation = 1;
    float targetAngle = 360;
};

// Fades its node's graphic between two opacities.
class ImageAlphaChanging : public LoopingAnimation {
public:
    void Fields(Binder& b) override;

private:
    Tween Begin() override;

    float fromAlpha = 0;
    float toAlpha = 1;
    float time = 1;
    Ease easy = Ease::InOutSine;
    Loop loopType = Loop::Yoyo;
};

// Bobs below and above the place where it was made.
class PositionYCycleChanging : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnCreate() override;

    float range = 10;
    float time = 2;
    Loop loopType = Loop::Yoyo;
};

// Turns a little every frame.
class SlowUIRotator : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnUpdate() override;

    float speed = 0.1f; // Degrees a frame.
};

// Scrolls a tiled image sideways.
class SlowUITileAnimator : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnUpdate() override;

    Ref<Image> rawImage;
    float speed = 0.1f; // Tiles a second.
};
