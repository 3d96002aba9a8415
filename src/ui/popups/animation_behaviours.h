#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// One strand of a popup's opening and closing. A layout chooses them by putting them on the popup's root.
class BaseAnimationBehaviourPopup : public Component {
public:
    void Fields(Binder& b) override;

    void Initialize(Ref<Node> popupWindow);

    // These add tweens to the start of the sequence.
    virtual void Show(const Tween& sequence) = 0;
    virtual void Close(const Tween& /*sequence*/) {}

protected:
    BaseAnimationBehaviourPopup(float secondsToAppear, Ease ease) : EasyShow(ease), AnimTimeAppear(secondsToAppear) {}

    virtual void Initializing() {}

    Ease EasyShow;
    float AnimTimeAppear;
    Ref<Node> Window;
};

// Fades the whole popup in and out. Every popup has it.
class StandartAnimationBehaviourPopup : public BaseAnimationBehaviourPopup {
public:
    StandartAnimationBehaviourPopup();

    void Show(const Tween& sequence) override;
    void Close(const Tween& sequence) override;

private:
    void Initializing() override;

    Ref<Group> cg;
};

// Brings the window in from one screen's height away.
class SlidingAnimationBehaviourPopup : public BaseAnimationBehaviourPopup {
public:
    void Show(const Tween& sequence) override;

protected:
    enum class From { Below = -1, Above = 1 };
    explicit SlidingAnimationBehaviourPopup(From side);

private:
    void Initializing() override { windowPositionY = Window->AnchoredPosition().y; }

    From side;
    float windowPositionY = 0;
};

class FallingAnimationBehaviourPopup : public SlidingAnimationBehaviourPopup {
public:
    FallingAnimationBehaviourPopup() : SlidingAnimationBehaviourPopup(From::Above) {}
};

class RaisingAnimationBehaviourPopup : public SlidingAnimationBehaviourPopup {
public:
    RaisingAnimationBehaviourPopup() : SlidingAnimationBehaviourPopup(From::Below) {}
};

// Grows the window from a dot.
class ScalingAnimationBehaviourPopup : public BaseAnimationBehaviourPopup {
public:
    ScalingAnimationBehaviourPopup();
    void Fields(Binder& b) override;

    void Show(const Tween& sequence) override;

private:
    float startScale = 0.05f;
};
