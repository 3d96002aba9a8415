#pragma once

#include <string_view>

#include "ui/popups/base_popup.h"

// Sends the player to the store for a newer version. There is no game behind it, so it never closes.
class MustUpdatePopup : public BasePopup {
public:
    // Whether the remote settings demand a version later than the installed one.
    static bool IsUpdateRequired();
    // Compares numbers between dots, so 1.9 comes before 1.10. False when either is no such version.
    static bool IsOlder(std::string_view installed, std::string_view required);

    void Fields(Binder& b) override;
    void Close() override {}
    void UpdateApp();
};
