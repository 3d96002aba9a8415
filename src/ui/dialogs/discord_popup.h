#pragma once

#include "ui/popups/base_popup.h"

// Invites the player to the game's community.
class DiscordPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void GoToDiscord();
};
