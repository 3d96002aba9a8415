#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

class Image;

// The lit and the unlit look of one region's button.
struct RegionIcons {
    Sprite OnSprite;
    Sprite OffSprite;
};
// "on off", as in "kit/round_gold kit/round_violet".
void Parse(std::string_view text, RegionIcons& icons);

// Gives a region button the looks of a planet won in an event while such a planet is on show, and the ordinary ones
// otherwise. Those planets have three regions at most, so on a later region's button it removes itself. In layouts:
// region, onImage, offImage, and rewardIcons and commonIcons, one "on off" pair for each region, separated by commas.
class ChangeRegionIconToRewardPlanet : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    int region = 0;
    Ref<Image> onImage;
    Ref<Image> offImage;
    std::vector<RegionIcons> rewardIcons;
    std::vector<RegionIcons> commonIcons;
    bool isRewardPlanet = false; // The looks that the images have; the layout gives them the ordinary ones.
};
