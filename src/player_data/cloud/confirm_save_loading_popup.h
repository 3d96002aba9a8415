#pragma once

#include "ui/popups/base_popup.h"

class Text;

// Asks before a cloud copy replaces the game, and then keeps the player waiting until the game quits. It closes by
// itself when the restore fails.
class ConfirmSaveLoadingPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void PressLoad();
    Event<> LoadPressEvent;

private:
    void OnOpenWindowComplete() override;
    Routine AnimateLoadingText();

    Ref<Node> dialogWindow;
    Ref<Node> loadingWindow;
    Ref<Text> loadingText;
    bool isLoading = false;
};
