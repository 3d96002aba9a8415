/*
 * Presents a newly reached creature with its name, size, amber bonus and place in the chain.
 * SetCreature fills everything from the event's row and the loaded assets, and the picture starts
 * to pulse once the window has opened.
 */
#include "events/popups/event_new_creature_popup.h"

#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "events/popups/event_facts.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/local_numbers.h"
#include "korrimat/localization/localizator.h"
#include "ui/discovery/discovery_strips.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(EventNewCreaturePopup, "event_popups/new_creature");

namespace {

// A creature of scale 0.5 is described as 5 meters long or tall.
constexpr float metersPerScale = 10;

// The bar runs between the middles of the first and the last slot, so each step is a little more than a slot's share.
constexpr float extraFillPerStep = 0.015f;
// Ids 0 to 3 leave the strip where it is; from id 4 on it is shifted to show the later slots.
constexpr int lastCreatureOfFirstHalf = 3;
constexpr float secondHalfOffset = -36;

constexpr float breathScale = 1.05f;
constexpr float breathSeconds = 0.65f;

} // namespace

void EventNewCreaturePopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("newCreatureImage", newCreatureImage)("newCreatureText", newCreatureText);
    b("creatureDescriptionText", creatureDescriptionText)("openNewCreatureSound", openNewCreatureSound);
    b("amberImage", amberImage)("amberRewardText", amberRewardText);
    b("creatures", creatures)("progressFillImage", progressFillImage)("scrollPosition", scrollPosition);
}

// Needs the event's assets to be loaded and id to be an index into their creatures. The amber is
// only displayed here, not added.
void EventNewCreaturePopup::SetCreature(TypeGameEvent type, int id, double amberCount) {
    const EventFacts event(type);
    const auto assets = EventAssetsDB::Current();
    SoundController::Play2D(openNewCreatureSound);

    const EventCreatureDBItem& creature = assets->Creatures[id];
    newCreatureImage->SetSprite(creature.Skin);
    newCreatureText->SetText(event.Translate("Creature.Name." + std::to_string(id)));
    creatureDescriptionText->SetText(Format("{0} {1}\n{2}", Localizator::Translate("wiki_labels_size"),
                                            SizeText(creature.Scale * metersPerScale),
                                            event.Translate("Creature.Description." + std::to_string(id))));
    amberImage->SetSprite(assets->Coins->Amber);
    amberRewardText->SetText("+" + GameHelper::FormatPrice(amberCount));

    const float fillPerStep = extraFillPerStep + 1.0f / static_cast<float>(event.Row().NumberOfCreatures());
    // With 8 creatures a step is 0.125 + 0.015 = 0.14, so id 0 leaves the bar empty, id 3 fills
    // 0.42 and id 7 fills 0.98.
    progressFillImage->SetFillAmount(static_cast<float>(id) * fillPerStep);
    if (id > lastCreatureOfFirstHalf)
        scrollPosition->SetAnchoredPosition({secondHalfOffset, scrollPosition->AnchoredPosition().y});
    // For id 2, slots 0 to 2 count as reached and slot 2 alone as the new one. The assets need at
    // least as many creatures as there are slots.
    for (int slot = 0; slot < std::ssize(creatures); ++slot)
        creatures[slot]->SetNewItem(assets->Creatures[slot].Skin, slot <= id, slot == id);
}

void EventNewCreaturePopup::OnOpenWindowComplete() {
    BasePopup::OnOpenWindowComplete();
    // Up in 0.65 seconds and back in as many, without end. Started only now, so it doesn't run
    // during the opening.
    Tween::ScaleY(newCreatureImage->node, breathScale, breathSeconds).Loops(Tween::forever, Loop::Yoyo);
}
