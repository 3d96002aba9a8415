#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <vector>

class Image;

// One creature in the strip of a region's six.
class CreatureScrollItem : public Component {
public:
    void Fields(Binder& b) override;

    void SetNewItem(Sprite picture, bool isOpened, bool isSelected);

private:
    Ref<Image> creatureImage;
    Ref<Node> shineDivide;
    Ref<Image> simpleDivideImage;
    Color shineColor;
    Color generalColor;
    Color hideColor;
};

// The creatures of a region, known up to the newest and dark beyond it.
class CreatureScrollManager : public Component {
public:
    void Fields(Binder& b) override;

    void SetNewCats(int idNewCreature);

private:
    std::vector<Ref<CreatureScrollItem>> items;
    Ref<Image> progressFillImage;
};

// One age in the strip of a planet's ages.
class AgeScrollItem : public Component {
public:
    void Fields(Binder& b) override;

    void SetNewItem(bool isOpened, bool isSelected);

private:
    Ref<Image> ageImage;
    Sprite ageOpenSprite;
    Ref<Node> shine;
};

// A planet's ages, and a bar that reaches as far as the newest.
class AgeScrollManager : public Component {
public:
    void Fields(Binder& b) override;

    void RefreshCreatureScroll(int agesReached);

private:
    std::vector<Ref<AgeScrollItem>> items;
    Ref<Image> progressBarFill;
};
