/*
 * Puts prepared detail data on the card's image and texts. The strings are shown as they come,
 * except that the size gets a translated label in front.
 */
#include "ui/wiki/wiki_detail_popup.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "korrimat/localization/localizator.h"
#include "ui/wiki/wiki_detail_data.h"

REGISTER_POPUP(WikiDetailPopup, "wiki/detail");

void WikiDetailPopup::Fields(Binder& b) {
    // This override replaces the base's, so the base's own fields have to be bound from here.
    BasePopup::Fields(b);
    b("nameText", nameText)("sizeText", sizeText)("descriptionText", descriptionText);
    b("creatureImage", creatureImage)("defaultCreatureSprite", defaultCreatureSprite);
}

void WikiDetailPopup::SetWikiDetailData(const WikiDetailData& data) {
    // The data of an undiscovered creature has no sprite.
    creatureImage->SetSprite(data.GetSprite() ? data.GetSprite() : defaultCreatureSprite);
    nameText->SetText(data.GetName());
    sizeText->SetText(Localizator::Translate("wiki_labels_size") + " " + data.GetMeters());
    descriptionText->SetText(data.GetDescription());
}
