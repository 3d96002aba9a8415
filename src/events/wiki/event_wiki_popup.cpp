/*
 * Builds an event's collection screen: one card for each creature id from 0 up, and a count of the
 * discovered ones. SetData spawns the cards, and each card reads the event's data once and keeps a
 * detail record made from it. Opening a card hands that record to the detail popup without asking
 * the event again, so a card shows the state it had when it was filled.
 */
#include "events/wiki/event_wiki_popup.h"

#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "events/core/game_event_db.h"
#include "events/saves/event_data_wrapper.h"
#include "korrimat/localization/local_numbers.h"
#include "korrimat/localization/localizator.h"
#include "ui/main_screen/interstitial_break.h"
#include "ui/popups/popup_system.h"
#include "ui/wiki/wiki_detail_popup.h"

REGISTER_COMPONENT(EventWikiCreature);
REGISTER_POPUP(EventWikiPopup, "events/wiki");

namespace {

// A creature of scale 0.5 goes to SizeText as 5.
constexpr float metersPerScale = 10;

} // namespace

EventWikiDetailData::EventWikiDetailData(int id, const EventCreatureDBItem& creature, bool isOpened,
                                         TypeGameEvent typeEvent) {
    // Returns before the sprite is set, so the record of an undiscovered creature carries no
    // picture.
    if (!isOpened) {
        SetName("???");
        SetDescription("???");
        SetMeters("?");
        return;
    }
    // The id is part of the translation keys: id 3 asks for the prefix followed by
    // ".Creature.Name.3". Renumbering the creatures would therefore give them each other's texts.
    const std::string& prefix = GameEventDB::GetGameEvent(typeEvent)->GetTranslationsPrefix();
    SetName(Localizator::Translate(Format("{0}.Creature.Name.{1}", prefix, id)));
    SetDescription(Localizator::Translate(Format("{0}.Creature.Description.{1}", prefix, id)));
    SetSprite(creature.Skin);
    SetMeters(SizeText(creature.Scale * metersPerScale));
}

void EventWikiCreature::Fields(Binder& b) {
    b("creatureImage", creatureImage)("backgroundImage", backgroundImage)("nameText", nameText);
    b("creatureDividerImage", creatureDividerImage)("whileOpened", whileOpened);
    b("creatureInactiveColor", creatureInactiveColor);
    b("backgroundActiveColor", backgroundActiveColor)("backgroundInactiveColor", backgroundInactiveColor);
    b.Action("OpenCreatureInfoPopup", this, &EventWikiCreature::OpenCreatureInfoPopup);
}

void EventWikiCreature::SetCreatureData(const EventDataWrapper& eventData, int id) {
    // The id indexes the current event content directly, so it must be a valid place in Creatures,
    // and eventData must belong to that same event.
    const EventCreatureDBItem& creature = EventAssetsDB::Current()->Creatures[id];
    isOpened = eventData.IsCreatureInCollection(id);
    // Only the WikiDetailData part is kept. EventWikiDetailData adds no fields of its own, so
    // nothing is lost.
    detail = EventWikiDetailData(id, creature, isOpened, eventData.GetTypeGameEvent());

    nameText->SetText(detail.GetName());
    creatureImage->SetSprite(creature.Skin);
    creatureImage->color = isOpened ? Color::White() : creatureInactiveColor;
    creatureImage->effect = isOpened ? SpriteEffect::None : SpriteEffect::Silhouette;
    backgroundImage->color = isOpened ? backgroundActiveColor : backgroundInactiveColor;
    creatureDividerImage->color = isOpened ? backgroundActiveColor : creatureInactiveColor;
    // The last card has no next one to lead to: with 10 creatures, id 8 shows its divider and id 9
    // hides it.
    creatureDividerImage->SetActive(id < eventData.MaxCreature() - 1);
    for (Node* shown : whileOpened)
        shown->SetActive(isOpened);
}

void EventWikiCreature::OpenCreatureInfoPopup() {
    // An undiscovered card, or one not filled yet, does nothing.
    if (isOpened)
        PopupSystem::Instance().OpenPopup<WikiDetailPopup>()->SetWikiDetailData(detail);
}

void EventWikiPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("eventWikiCreaturePrefab", eventWikiCreaturePrefab)("openedText", openedText)("itemsParent", itemsParent);
    b("scrollRect", scrollRect)("bottomFade", bottomFade);
}

void EventWikiPopup::Initializing() {
    InterstitialBreak::TakeIfDueInEvent();
}

void EventWikiPopup::SetData(const EventDataWrapper& eventData) {
    int opened = 0;
    // Cards are added under itemsParent and none are removed here, so call this once for each
    // opened popup.
    for (int id = 0; id < eventData.MaxCreature(); ++id) {
        eventWikiCreaturePrefab.Spawn<EventWikiCreature>(itemsParent)->SetCreatureData(eventData, id);
        // The bool adds 1 or 0. With 12 of 30 discovered the text reads 12/30, the slash and total
        // in grey.
        opened += eventData.IsCreatureInCollection(id);
    }
    openedText->SetText(Format("{0}<color=#908F90>/{1}</color>", opened, eventData.MaxCreature()));
}

void EventWikiPopup::OnLateUpdate() {
    bottomFade->SetActive(scrollRect->HasMoreBelow());
}
