/*
 * Fills two progress strips, one of creatures and one of ages. In both, the manager turns a single
 * number into the position of the newest item, tells each item whether it is opened and whether it
 * is the selected one, and then sets the bar. The items only paint the state they are given and
 * keep no record of it.
 */
#include "ui/discovery/discovery_strips.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_COMPONENT(CreatureScrollItem);
REGISTER_COMPONENT(CreatureScrollManager);
REGISTER_COMPONENT(AgeScrollItem);
REGISTER_COMPONENT(AgeScrollManager);

namespace {

constexpr float selectedAgeScale = 1.07f;
constexpr float selectedAgeSeconds = 1.5f;

} // namespace

void CreatureScrollItem::Fields(Binder& b) {
    b("creatureImage", creatureImage)("shineDivide", shineDivide)("simpleDivideImage", simpleDivideImage);
    b("shineColor", shineColor)("generalColor", generalColor)("hideColor", hideColor);
}

void CreatureScrollItem::SetNewItem(Sprite picture, bool isOpened, bool isSelected) {
    creatureImage->SetSprite(std::move(picture));
    creatureImage->color = isOpened ? Color::White() : hideColor;
    creatureImage->effect = isOpened ? SpriteEffect::None : SpriteEffect::Silhouette;
    shineDivide->SetActive(isSelected);
    // The selected item wins over the opened one, so the newest creature's divider is white,
    // earlier ones take shineColor and those still ahead generalColor.
    simpleDivideImage->color = isSelected ? Color::White() : isOpened ? shineColor : generalColor;
}

void CreatureScrollManager::Fields(Binder& b) {
    b("items", items)("progressFillImage", progressFillImage);
}

void CreatureScrollManager::SetNewCats(int idNewCreature) {
    const TypeRace race = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().ActualRace();
    const int count = static_cast<int>(items.size());
    // The strip's length is also the size of a group of ids, so it can't be empty. With six items,
    // creature 8 gives newest 2: the slots show creatures 6 to 11, the first three are open, and
    // the bar stands at 2/6.
    const int newest = idNewCreature % count;
    for (int slot = 0; slot < count; ++slot) {
        const Sprite picture = CreaturesDB::GetSpriteOfCreature(idNewCreature - newest + slot, race);
        items[slot]->SetNewItem(picture, slot <= newest, slot == newest);
    }
    progressFillImage->SetFillAmount(static_cast<float>(newest) / static_cast<float>(count));
}

void AgeScrollItem::Fields(Binder& b) {
    b("ageImage", ageImage)("ageOpenSprite", ageOpenSprite)("shine", shine);
}

void AgeScrollItem::SetNewItem(bool isOpened, bool isSelected) {
    // There is only an opened sprite to set, so a closed age keeps the picture it already has.
    if (isOpened)
        ageImage->SetSprite(ageOpenSprite);
    shine->SetActive(isSelected);
    if (isSelected) {
        Tween::Scale(ageImage->node, selectedAgeScale, selectedAgeSeconds)
            .Eased(Ease::InOutSine)
            .Loops(Tween::forever, Loop::Yoyo);
    }
}

void AgeScrollManager::Fields(Binder& b) {
    b("items", items)("progressBarFill", progressBarFill);
}

void AgeScrollManager::RefreshCreatureScroll(int agesReached) {
    const int newest = agesReached - 1;
    for (int age = 0; age < std::ssize(items); ++age)
        items[age]->SetNewItem(age <= newest, age == newest);
    // Dividing by the gaps between items fills the bar at the last age. With five ages, three
    // reached give newest 2 and a bar of 2/4. This needs at least two items.
    progressBarFill->SetFillAmount(static_cast<float>(newest) / static_cast<float>(items.size() - 1));
}
