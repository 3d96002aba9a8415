#pragma once

#include "engine/assets/sprite.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// Offers to mail a bug report. It is opened from the settings, and is also the whole of the screen that a failed start
// leads to, where it was never shown and leaving it quits.
class ReportPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void Show() override;
    void SendReport();
    void Hide();

private:
    void OnStart() override;
    // The mascot idles between two pictures and blinks every few seconds, by time whatever the frame rate.
    void OnUpdate() override;

    Ref<Image> dogImage;
    // Two pictures to idle between, and then those of a blink.
    std::vector<Sprite> dogSprites;
    Ref<Text> saveFolderText;
    bool isInGame = false;
    double secondsOfPicture = 0;
    double secondsSinceBlink = 0;
    size_t spriteIndex = 0;
};
