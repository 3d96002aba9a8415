#pragma once

#include "engine/assets/sprite.h"
#include "ui/popups/base_popup.h"
#include "ui/sound/sound_name.h"

#include <vector>

class CreatureScrollManager;
class Group;
class Image;
class Text;
struct PlanetData;

// Celebrates a creature that is new to the current planet. From the second region on, it also offers to share a card
// of the creature, in a second window that takes the first one's place.
class NewCreatureIsOpenedPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetData(int id);

    void OnGeneratedCard(Sprite sprite);
    void PressShare();
    void PressCloseShareWindow();
    void PressConfirmShare();

private:
    void Initializing() override;
    void OnOpenWindowComplete() override;
    void OnCloseWindowComplete() override;

    void ShowCreature(const PlanetData& planet);
    void ShowProgress(const PlanetData& planet);
    // 0 shows the discovery, 1 the share window.
    void ChangePartOfWindow(float value);
    void BlendWindows(bool toShare);

    Ref<Group> firstPartOfPopup;
    Ref<Image> imageCreature;
    Ref<Text> nameCreature;
    Ref<Text> creatureDescriptionText;
    Ref<Node> glowWindow;
    SoundName openNewCreatureSound;

    // The way through the region, and what lies at its end.
    Ref<CreatureScrollManager> ageOfCreaturesProgress;
    std::vector<Sprite> iconsOfRegions;
    Ref<Image> regionImageOnTheFirstWindow;
    Ref<Node> nextRegionImage;
    Ref<Node> nextChooseWayImage;

    Ref<Group> secondPartOfPopup;
    Ref<Node> shareButton;
    Ref<Image> shareImageSmallPreview;
    Ref<Image> shareImageBigPreview;
    std::vector<Ref<Text>> rewardCountTexts;
    Ref<Node> glowShare;

    int idCreature = 0;
    int idRegion = 0;
    Scope blending;
};
