#pragma once

#include "engine/assets/sprite.h"
#include "ui/popups/base_popup.h"

class Image;

// Asks whether the player really wants to leave, while a creature waves goodbye. The quitting is up to the opener.
class QuitPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

private:
    // The creature rests a second, and then waves through its pictures, by time whatever the frame rate.
    void OnUpdate() override;

    Ref<Image> creatureImage;
    std::vector<Sprite> creatureSprites;
    double secondsOfPicture = 0;
    size_t nextPicture = 0;
};
