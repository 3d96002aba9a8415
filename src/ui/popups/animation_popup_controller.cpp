/*
 * Runs a popup's animation behaviours as one sequence and reports when it ends. Initialize must
 * come first, as it finds the group and the behaviours that Show and Close use. Both start through
 * BeginSequence, which blocks input and drops the sequence before.
 */
#include "ui/popups/animation_popup_controller.h"

#include "engine/render/graphic.h"
#include "ui/popups/animation_behaviours.h"

void AnimationPopupController::Initialize(Ref<Node> window) {
    group = node->Get<Group>();
    if (!group)
        group = node->Add<Group>();
    // Added after the group, which the fade looks up when it is initialized, and before the
    // behaviours are collected, so that it is among them.
    if (!node->Get<StandartAnimationBehaviourPopup>())
        node->Add<StandartAnimationBehaviourPopup>();

    animationBehaviors = node->GetAll<BaseAnimationBehaviourPopup>();
    for (const auto& behaviour : animationBehaviors)
        behaviour->Initialize(window);
}

void AnimationPopupController::Show(Callback<> onShown) {
    BeginSequence();
    for (const auto& behaviour : animationBehaviors)
        behaviour->Show(sequence);
    sequence.OnComplete(this, [this, onShown] {
        // Set before the callback, so that onShown finds the popup already answering touches.
        group->interactable = true;
        onShown();
    });
}

void AnimationPopupController::Close(Callback<> onClosed) {
    BeginSequence();
    for (const auto& behaviour : animationBehaviors)
        behaviour->Close(sequence);
    sequence.OnComplete(std::move(onClosed));
}

void AnimationPopupController::BeginSequence() {
    group->interactable = false;
    sequence.Kill();
    sequence = Tween::Sequence(this);
}
