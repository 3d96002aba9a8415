#include "ui/popups/base_popup.h"

#include "engine/render/graphic.h"
#include "engine/tween/tween.h"
#include "ui/popups/animation_popup_controller.h"

namespace {

constexpr float coverSeconds = 0.15f;

// The height of the canvas that a window leaves free around itself, so that its title plate stays clear of the
// counters at the top of the screen.
constexpr float roomAroundWindow = 264;

} // namespace

void BasePopup::Fields(Binder& b) {
    b.Optional("window", window);
    b.Action("PressYes", this, &BasePopup::PressYes).Action("PressNo", this, &BasePopup::PressNo);
    b.Action("Close", this, &BasePopup::Close);
}

float BasePopup::RoomToGrow() const {
    return node->Size().y - window->Size().y - roomAroundWindow;
}

void BasePopup::PressYes() {
    if (closing)
        return;
    OnPressYes();
    YesEvent.Raise();
    Close();
}

void BasePopup::PressNo() {
    if (closing)
        return;
    OnPressNo();
    NoEvent.Raise();
    Close();
}

void BasePopup::Show() {
    if (node->IsActiveInTree())
        return;
    closing = false;
    SetActive(true);
    // An activation hook may have closed the popup already.
    if (!closing)
        animationController->Show({this, &BasePopup::OnOpenWindowComplete});
}

void BasePopup::Close() {
    if (closing || !node->IsActiveInTree())
        return;
    closing = true;
    AvailabilityForBackPressing = false;
    animationController->Close({this, &BasePopup::OnCloseWindowComplete});
}

void BasePopup::Initialize() {
    if (!window)
        window = node->Find("Window");
    AvailabilityForBackPressing = false;
    SetActive(false);
    Initializing();
    animationController = node->Add<AnimationPopupController>();
    animationController->Initialize(window);
}

void BasePopup::Dispose() {
    YesEvent.Clear();
    NoEvent.Clear();
    OpenedEvent.Clear();
    ClosedEvent.Clear();
    Disposing();
}

void BasePopup::OnOpenWindowComplete() {
    OpenedEvent.Raise();
    OpenedEvent.Clear();
    AvailabilityForBackPressing = !closing;
}

void BasePopup::OnCloseWindowComplete() {
    ClosedEvent.Raise(*this);
    ClosedEvent.Clear();
    SetActive(false);
}

bool BasePopup::CoversBeneath() const {
    const Ref<Node> backdrop = node->Find("Backdrop");
    return backdrop && backdrop->IsActive();
}

// The backdrop goes with the window: the one on top dims the scene, and two would darken it nearly to black.
void BasePopup::SetCovered(bool value) {
    if (!window || std::exchange(covered, value) == value)
        return;
    for (const Ref<Node>& part : {window, node->Find("Backdrop")}) {
        if (!part)
            continue;
        Ref<Group> group = part->Get<Group>();
        if (!group)
            group = part->Add<Group>();
        Tween::KillAll(group);
        Tween::Fade(group, value ? 0 : 1, coverSeconds).Unscaled();
    }
}
