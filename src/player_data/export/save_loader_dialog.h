#pragma once

#include "ui/popups/base_popup.h"

class TextField;

// Any of the export tool's four dialogs: a question, and in two of them a name to type.
class SaveLoaderDialog : public BasePopup {
public:
    // One of the layouts in saves/export.
    static Ref<SaveLoaderDialog> Open(const std::string& name);

    void Fields(Binder& b) override;
    void PressYes() override;
    const std::string& TypedName() const;

private:
    Ref<TextField> inputField;
    // For a name that may have to be corrected.
    bool staysOpenOnYes = false;
};
