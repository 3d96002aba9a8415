#pragma once

#include "engine/assets/sprite.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// One creature out of the chest.
class CreatureItemInChestPopup : public Component {
public:
    void Fields(Binder& b) override;

    void ViewItem(Sprite icon, std::string nameText, bool isBest);

private:
    Ref<Image> creatureIconImage;
    Ref<Text> creatureNameText;
    Ref<Node> glowObject;
    Ref<Node> iconBest;
};

// Opens the chest that CreatureChestController has drawn, and shows its creatures one by one. However the popup is
// left, they go onto the field.
class CreatureChestPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    // Opens it as soon as the planet's pictures are there.
    static void Open();

    // Hurries the show along; once that is over, takes the creatures.
    void OnSkip();
    void Close() override;

private:
    void Initializing() override;
    void OnStart() override { AnimChest(); }
    void AnimChest();
    void FinishChestAnim();
    Routine Reveal();
    void CheckSkip();
    void CheckViewCreature(size_t index);

    Ref<Node> chestTransform;
    Ref<Node> chestTop;
    Ref<Node> chestInside;
    Ref<Node> chestGlow;
    std::vector<Ref<CreatureItemInChestPopup>> creatures;
    Ref<Text> textClose;

    std::vector<int> creaturesId;
    Vec2 startLocalPosition{0};
    bool isRevealing = false;
    bool isEndAnim = false;
};
