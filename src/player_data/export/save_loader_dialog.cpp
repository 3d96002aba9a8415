/*
 * Opens a dialog layout by name and gives access to what was typed in it.
 */
#include "player_data/export/save_loader_dialog.h"

#include "engine/ui/text_field.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(SaveLoaderDialog);

Ref<SaveLoaderDialog> SaveLoaderDialog::Open(const std::string& name) {
    return PopupSystem::Instance().OpenPopup(Layout("saves/export/" + name)).As<SaveLoaderDialog>();
}

void SaveLoaderDialog::Fields(Binder& b) {
    BasePopup::Fields(b);
    // Optional, since not every layout has a field to type in.
    b.Optional("inputField", inputField)("staysOpenOnYes", staysOpenOnYes);
}

void SaveLoaderDialog::PressYes() {
    // A dialog that stays open raises YesEvent itself, and may do so again at each press until it
    // is closing.
    if (!staysOpenOnYes)
        BasePopup::PressYes();
    else if (!IsClosing())
        YesEvent.Raise();
}

const std::string& SaveLoaderDialog::TypedName() const {
    return inputField->GetText();
}
