/*
 * Runs the life of a service screen, from a short growing animation to its closing, and keeps the
 * shared count of screens showing by pairing creation with destruction.
 */
#include "platform/service_screen.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(ServiceScreen);

void ServiceScreen::Fields(Binder& b) {
    b("closesOnBack", closesOnBack).Action("Close", this, &ServiceScreen::Close);
}

void ServiceScreen::OnCreate() {
    Input::CaptureKeys(this, [this](Input::Key key) {
        if (key == Input::Key::Back && closesOnBack)
            Close();
    });
    if (const Ref<Node> window = node->Find("Window")) {
        window->SetScale(0.85f);
        Tween::Scale(window, 1, 0.2f).Eased(Ease::OutBack).Unscaled();
    }
    ++showing;
    ShowingChangedEvent.Raise();
}

void ServiceScreen::OnDestroy() {
    --showing;
    ShowingChangedEvent.Raise();
}

void ServiceScreen::Close() {
    // Destroying comes before the event, so a listener that calls Close again stops here.
    if (node->IsDoomed())
        return;
    node->Destroy();
    ClosedEvent.Raise();
}
