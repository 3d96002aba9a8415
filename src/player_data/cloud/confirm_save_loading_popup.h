#pragma once

#include "ui/popups/base_popup.h"

class Text;

// Asks before a cloud copy replaces the game, and then keeps the player waiting until the game quits. When the restore
// fails, it says that the game on this device stays as it was.
class ConfirmSaveLoadingPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void PressLoad();
    Event<> LoadPressEvent;

private:
    void OnOpenWindowComplete() override;
    Routine AnimateLoadingText();
    void ShowFailure();

    Ref<Node> dialogWindow;
    Ref<Node> loadingWindow;
    Ref<Node> failedWindow;
    Ref<Text> title;
    Ref<Text> loadingText;
    RoutineHandle loadingAnimation;
    bool isLoading = false;
};
