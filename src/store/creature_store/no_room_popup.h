#pragma once

#include "engine/assets/sprite.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// Explains that a region is full, and offers the way there.
class NoRoomPopup : public BasePopup {
public:
    // In place of a region's id: an event's field, to which no button leads.
    static constexpr int eventField = -1;

    void Fields(Binder& b) override;

    void Init(Sprite creatureSprite, int idFullRegion);
    void ChangeRegion();

private:
    void Initializing() override;
    void OnUpdate() override;
    int NextDogFrame();

    Ref<Text> titleText;
    Ref<Text> infoText;
    Ref<Node> goToRegionButton;
    Ref<Image> creatureImage;
    Ref<Image> dogImage;
    std::vector<Sprite> dogSprites; // Two at rest, and then the blink.

    float animationTimerBetweenFrame = 0;
    float animationTimerBetweenBlinking = 0;
    int currentSpriteIndex = 0;
    int idNewRegion = 0;
};
