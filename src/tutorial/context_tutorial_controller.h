#pragma once

#include "engine/scene/node.h"

class TutorialHand;

// Nudges a player who seems stuck on a planet's field: after a few quiet seconds the hand points at bubbles that are
// ready, and after two quiet minutes at the best creature to tap.
class ContextTutorialController : public Component {
public:
    void Fields(Binder& b) override;
    static Ref<ContextTutorialController> Instance() { return instance; }

    // Points at the bubbles at once: for the closing of the shop in which the first of them were bought.
    void FirstStartBubbleIndicatorTap();

private:
    enum class TypeContextTutorial { None, BubbleIndicatorTap, CreatureTap };

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;

    static bool IsCalm();
    void Reset();
    // Each answers whether its hint has come.
    bool TryBubbleHint();
    bool TryCreatureHint();
    void StopHint();

    static inline Ref<ContextTutorialController> instance;

    Ref<TutorialHand> tutorialHand;

    Scope hint;
    int calmFrames = 0;
    // A hint is on show, or has been claimed for the bubbles.
    bool active = false;
    TypeContextTutorial currentContextTutorial = TypeContextTutorial::None;
};
