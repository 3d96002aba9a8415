/*
 * Instance spawns the dialog's layout when none is up, Show fills its three texts, and Hide,
 * called by the layout's action or by a key, takes it down again.
 */
#include "korrimat/consent/korrimat_dialog.h"

#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/scene/layout.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(KorrimatDialog);

KorrimatDialog& KorrimatDialog::Instance() {
    if (!instance)
        Layout("consent/korrimat_dialog").Spawn();
    // This relies on Spawn having run OnCreate, which sets the instance.
    return *instance;
}

void KorrimatDialog::Fields(Binder& b) {
    b("header", header)("text", text)("button", button).Action("Hide", this, &KorrimatDialog::Hide);
}

void KorrimatDialog::OnCreate() {
    instance = this;
    Input::CaptureKeys(this, [this](Input::Key key) {
        if (key != Input::Key::Backspace)
            Hide();
    });
}

void KorrimatDialog::Show(std::string title, std::string message, std::string buttonText) {
    header->SetText(std::move(title));
    text->SetText(std::move(message));
    button->SetText(std::move(buttonText));
}

void KorrimatDialog::Hide() {
    // Cleared before the node goes, so that the next Instance call spawns a new dialog.
    instance = nullptr;
    Input::ReleaseKeys(this);
    node->Destroy();
}
