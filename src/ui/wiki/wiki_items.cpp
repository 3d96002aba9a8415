/*
 * The entries of a wiki: creatures, regions and branches. A caller tells each whether it is
 * active, and it switches its colours, sprites or effects to match. A creature item leaves its id,
 * race and sprite to its CreatureFromAssetBundle, and remembers whether it is open so that a click
 * on a closed one does nothing.
 */
#include "ui/wiki/wiki_items.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/tables/planets_db.h"
#include "ui/popups/popup_system.h"
#include "ui/wiki/creature_from_asset_bundle.h"
#include "ui/wiki/wiki_detail_data.h"
#include "ui/wiki/wiki_detail_popup.h"

REGISTER_COMPONENT(CreatureWikiItem);
REGISTER_COMPONENT(RegionWikiItem);
REGISTER_COMPONENT(BranchWikiItem);

void CreatureWikiItem::Fields(Binder& b) {
    b("creature", creature)("creatureImage", creatureImage)("backgroundImage", backgroundImage);
    b("outline", outline)("creatureGlow", creatureGlow);
    b("creatureActiveColor", creatureActiveColor)("creatureInactiveColor", creatureInactiveColor);
    b("backgroundActiveColor", backgroundActiveColor)("backgroundInactiveColor", backgroundInactiveColor);
    b.Action("OpenCreatureInfoPopup", this, &CreatureWikiItem::OpenCreatureInfoPopup);
}

int CreatureWikiItem::GetId() const {
    return creature->GetId();
}

TypeRace CreatureWikiItem::GetTypeRace() const {
    return creature->GetTypeRace();
}

void CreatureWikiItem::SetNewRace(TypeRace race) {
    // This just stores the race; the picture follows at the next SetActive, which asks for the
    // sprite.
    creature->SetTypeRace(race);
}

void CreatureWikiItem::SetActive(bool isActive) {
    // Kept for OpenCreatureInfoPopup, which has no other way to tell.
    isOpened = isActive;
    creatureImage->color = isOpened ? creatureActiveColor : creatureInactiveColor;
    creatureImage->effect = isOpened ? SpriteEffect::None : SpriteEffect::Silhouette;
    backgroundImage->color = isOpened ? backgroundActiveColor : backgroundInactiveColor;
    creatureGlow->SetActive(isOpened);
    outline->SetActive(isOpened);
    // Needed for closed items too, since their silhouette is drawn from the same sprite. The call
    // may start loading the race, and the picture then comes later.
    creature->SetActualSprite();
}

void CreatureWikiItem::OpenCreatureInfoPopup() {
    if (!isOpened)
        return;
    // Built anew at each click, so the card shows the collection as it stands now.
    const MainGameWikiDetailData data(GetId(), GetTypeRace());
    PopupSystem::Instance().OpenPopup<WikiDetailPopup>()->SetWikiDetailData(data);
}

void RegionWikiItem::Fields(Binder& b) {
    b("idRegion", idRegion)("typeRace", typeRace)("text", text);
    b("activeTextColor", activeTextColor)("inactiveTextColor", inactiveTextColor);
}

void RegionWikiItem::Refresh() {
    text->SetText(PlanetsDB::GetTranslationKeyOfRegionPreviewName(idRegion, typeRace));
}

// Changes the colour alone. The words come from Refresh, so the two can be called in either order.
void RegionWikiItem::SetActive(bool isActive) {
    text->color = isActive ? activeTextColor : inactiveTextColor;
}

void BranchWikiItem::Fields(Binder& b) {
    b("idRegion", idRegion)("typeRaces", typeRaces)("regionImage", regionImage)("branchImage", branchImage);
    b("activeColor", activeColor)("inactiveColor", inactiveColor);
    b("activeSprite", activeSprite)("inactiveSprite", inactiveSprite);
}

TypeRace BranchWikiItem::GetTypeRace(int id) const {
    // An id is a place in the list: with two races, 0 and 1 give theirs, while -1 and 2 fall back
    // to Simple. The signed size keeps the comparison with an int sound.
    return id >= 0 && id < std::ssize(typeRaces) ? typeRaces[id] : TypeRace::Simple;
}

void BranchWikiItem::SetTypeRace(TypeRace typeRace) {
    // front() must not be called on an empty list, so a first entry is made when the layout gave
    // none. Races after the first stay as they were.
    if (typeRaces.empty())
        typeRaces.emplace_back();
    typeRaces.front() = typeRace;
}

void BranchWikiItem::SetActive(bool isActive) {
    // The region swaps its whole sprite, while the branch keeps its own and is just tinted.
    regionImage->SetSprite(isActive ? activeSprite : inactiveSprite);
    branchImage->color = isActive ? activeColor : inactiveColor;
}
