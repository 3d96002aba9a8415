#pragma once

#include "ui/popups/base_popup.h"
#include "ui/sound/sound_name.h"

class AgeScrollManager;
class Image;
class Text;
struct PlanetData;

// Welcomes the player to a region that they enter for the first time, and marks it as shown. The opener has paid the
// diamonds already; a yes only lets them fly to the wallet.
class NewAgePopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetAgeInfo(int idRegion);

private:
    void Initializing() override;
    void OnPressYes() override;

    void ShowAgePicture(const PlanetData& planet, int idRegion);

    Ref<Text> nameOfAge;
    Ref<Image> bakgroundImage;
    Ref<Node> diamondIcon;
    SoundName openNewAgeSound;
    Ref<AgeScrollManager> ageScrollManager;
    Ref<AgeScrollManager> ageScrollManagerRewardPlanet;

    // The three pictures: a creature on the ground, one above its planet, and the last of the chain.
    Ref<Node> age2;
    Ref<Image> creatureAge2;
    Ref<Node> glowAge2;
    Ref<Node> age4;
    Ref<Image> planetAge4;
    Ref<Image> creatureAge4;
    Ref<Node> age5;
    Ref<Image> creatureAge5;
};
