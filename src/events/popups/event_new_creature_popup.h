#pragma once

#include "events/type_game_event.h"
#include "ui/popups/base_popup.h"
#include "ui/sound/sound_name.h"

#include <vector>

class CreatureScrollItem;
class Image;
class Text;

// Celebrates a creature that is new to an event's collection, and shows the gift that came with it.
class EventNewCreaturePopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    // Needs the event's content. The opener pays the amber.
    void SetCreature(TypeGameEvent type, int id, double amberCount);

private:
    void OnOpenWindowComplete() override;

    Ref<Image> newCreatureImage;
    Ref<Text> newCreatureText;
    Ref<Text> creatureDescriptionText;
    Ref<Image> amberImage;
    Ref<Text> amberRewardText;
    SoundName openNewCreatureSound;

    // The whole chain, known up to the newest and dark beyond it.
    std::vector<Ref<CreatureScrollItem>> creatures;
    Ref<Image> progressFillImage;
    Ref<Node> scrollPosition;
};
