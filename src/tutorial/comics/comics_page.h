#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// A few panels that the player taps through. Each fades away to uncover the next, so the first lies on top.
class ComicsPage : public Component {
public:
    void Fields(Binder& b) override;

    void Show();
    void OnClick();
    Event<> ComicsFinished;

protected:
    // Sets a panel's pictures moving, and answers for how many seconds it must be looked at.
    virtual float AnimatePanel(int panel) = 0;
    // Repeats the animation for as long as the panel is the current one.
    void Track(const Tween& animation, Loop kind = Loop::Yoyo);

private:
    void ShowPanel();

    std::vector<Ref<Group>> panelList;
    std::vector<Ref<Group>> prompts; // Each panel's invitation to tap.

    int currentStep = 0;
    bool isAnimating = true;
    Scope animations;
};
