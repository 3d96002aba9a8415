/*
 * Provides the fade, slide and scale from which a popup's opening and closing are built.
 * Initialize comes first and gives each behaviour its window; Show then puts the start state in
 * place at once and inserts a tween at time 0, so that all strands run side by side. Only the fade
 * has a closing of its own, so a window that slid or grew in simply fades out where it stands.
 */
#include "ui/popups/animation_behaviours.h"

#include "engine/render/graphic.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(StandartAnimationBehaviourPopup);
REGISTER_COMPONENT(FallingAnimationBehaviourPopup);
REGISTER_COMPONENT(RaisingAnimationBehaviourPopup);
REGISTER_COMPONENT(ScalingAnimationBehaviourPopup);

namespace {

constexpr float fadeInSeconds = 0.3f;
constexpr float fadeOutSeconds = 0.05f;
constexpr float arrivalSeconds = 0.4f;

} // namespace

// The constructors supply the defaults for both values, and the binder may replace them.
void BaseAnimationBehaviourPopup::Fields(Binder& b) {
    b("time", AnimTimeAppear)("ease", EasyShow);
}

// Window is set before the hook runs, because the sliding behaviour reads its resting position
// there.
void BaseAnimationBehaviourPopup::Initialize(Ref<Node> popupWindow) {
    Window = popupWindow;
    Initializing();
}

StandartAnimationBehaviourPopup::StandartAnimationBehaviourPopup()
    : BaseAnimationBehaviourPopup(fadeInSeconds, Ease::InOutCubic) {}

void StandartAnimationBehaviourPopup::Initializing() {
    // The root must already have a Group; AnimationPopupController adds a missing one before it
    // initializes the behaviours.
    cg = node->Get<Group>();
    cg->alpha = 0;
}

void StandartAnimationBehaviourPopup::Show(const Tween& sequence) {
    sequence.Insert(0, Tween::Fade(cg, 1, AnimTimeAppear).Eased(EasyShow));
}

// Takes its own short time and linear ease, so the bound time and ease affect the opening alone.
void StandartAnimationBehaviourPopup::Close(const Tween& sequence) {
    sequence.Insert(0, Tween::Fade(cg, 0, fadeOutSeconds).Eased(Ease::Linear));
}

SlidingAnimationBehaviourPopup::SlidingAnimationBehaviourPopup(From side)
    : BaseAnimationBehaviourPopup(arrivalSeconds, Ease::InOutBack), side(side) {}

void SlidingAnimationBehaviourPopup::Show(const Tween& sequence) {
    // With a resting position of 0 and a root 1000 high, Above starts at 1000 and Below at -1000.
    // The resting position was stored at initialization, so repeated openings, even ones cut
    // short, end in the same place.
    const float startY = windowPositionY + static_cast<float>(side) * node->Size().y;
    Window->SetAnchoredPosition({Window->AnchoredPosition().x, startY});
    sequence.Insert(0, Tween::MoveAnchoredY(Window, windowPositionY, AnimTimeAppear).Eased(EasyShow));
}

ScalingAnimationBehaviourPopup::ScalingAnimationBehaviourPopup()
    : BaseAnimationBehaviourPopup(arrivalSeconds, Ease::InOutBack) {}

void ScalingAnimationBehaviourPopup::Fields(Binder& b) {
    BaseAnimationBehaviourPopup::Fields(b);
    b("startScale", startScale);
}

void ScalingAnimationBehaviourPopup::Show(const Tween& sequence) {
    // Set on each opening, because the last one left the window at a larger scale.
    Window->SetScale(startScale);
    sequence.Insert(0, Tween::Scale(Window, 1, AnimTimeAppear).Eased(EasyShow));
}
