#pragma once

#include "engine/assets/sprite.h"
#include "ui/popups/base_popup.h"

class Image;

// Asks whether the player really wants to leave, while a creature waves goodbye. The quitting is up to the opener.
class QuitPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

private:
    void OnStart() override { StartRoutine(Wave()); }
    Routine Wave();

    Ref<Image> creatureImage;
    std::vector<Sprite> creatureSprites;
};
