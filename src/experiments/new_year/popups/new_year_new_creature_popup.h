#pragma once

#include "ui/popups/base_popup.h"
#include "ui/sound/sound_name.h"

class Button;
class CreatureScrollItem;
class Image;
class ScrollView;
class Text;

// Celebrates a creature new to the New Year's collection, with the whole chain of twelve below it.
class NewYearNewCreaturePopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    // Needs the event's content. The opener has paid the amber already.
    void SetCreature(int id, double amberCount);

private:
    void Initializing() override;

    Ref<Image> glowImage1;
    Ref<Image> glowImage2;
    std::vector<Ref<Node>> sparkles;
    Ref<Image> newCreatureImage;
    Ref<Text> newCreatureText;
    Ref<Text> progressText;
    std::vector<Ref<CreatureScrollItem>> creatures;
    Ref<ScrollView> scrollView;
    SoundName openNewCreatureSound;
    Ref<Text> amberRewardText;

    int id = 0;
};
