#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <vector>

class Image;

// The scenery of an event's field. The New Year's dresses up when its skin is won.
class BackgroundChanger : public Component {
public:
    void Fields(Binder& b) override;

    void Init(bool isNewYearEvent);
    // Takes the picture from the event's content, which must be loaded.
    void RefreshBackground();

private:
    void CheckBackground();

    Ref<Image> backGroundImage;
    Ref<Image> backGroundAnimationImage;

    bool isNewYear = false;
    std::vector<Sprite> backGroundSprites; // Empty until the planet is first opened.
    int lastLocationIndex = 0;
};
