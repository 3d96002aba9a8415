/*
 * Shows a creature's sprite if there is one for its race; otherwise it asks for the race, waits
 * for the loading event and tries again. Holds are counted by race in a map that all pictures
 * share: the first hold loads a race, and the last release unloads it. A picture holds one race at
 * most.
 */
#include "ui/wiki/creature_from_asset_bundle.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game_data/bundles/resources_manager.h"
#include "game_data/tables/creatures_db.h"

REGISTER_COMPONENT(CreatureFromAssetBundle);

namespace {

constexpr float fadeSeconds = 0.3f;

} // namespace

void CreatureFromAssetBundle::Fields(Binder& b) {
    b("creatureImage", creatureImage)("setOnAwake", setOnAwake)("defaultAlpha", defaultAlpha);
    b("firstId", firstId)("idCreature", idCreature)("typeRace", typeRace);
}

void CreatureFromAssetBundle::OnCreate() {
    if (!creatureImage->GetSprite())
        creatureImage->SetAlpha(0);
    if (setOnAwake)
        SetActualSprite();
}

void CreatureFromAssetBundle::SetActive(bool value) {
    creatureImage->SetActive(value);
}

void CreatureFromAssetBundle::SetActualSprite(int id, TypeRace race) {
    // The id given is complete, so the offset is zeroed to make GetId return just that.
    firstId = 0;
    idCreature = id;
    typeRace = race;
    SetActualSprite();
}

void CreatureFromAssetBundle::SetActualSprite() {
    // A fade still running would go on changing the alpha set below.
    fadingIn.End();
    creatureImage->SetAlpha(0);
    const Sprite sprite = CreaturesDB::GetRaceSpriteOfCreature(GetId(), typeRace);
    if (!sprite)
        return WaitForRace();

    creatureImage->SetSprite(sprite);
    // A race in the map had to be loaded for some picture, so the sprite fades in. One that was
    // there already appears at once.
    if (isRequestedLoading.contains(typeRace))
        Tween::Fade(creatureImage, defaultAlpha, fadeSeconds).EndsWith(&fadingIn);
    else
        creatureImage->SetAlpha(defaultAlpha);
}

void CreatureFromAssetBundle::WaitForRace() {
    // Waiting again for the race already held must not count it twice.
    if (heldRace != typeRace) {
        ReleaseRace();
        heldRace = typeRace;
        if (++isRequestedLoading[typeRace] == 1)
            ResourcesManager::LoadCreatures(typeRace);
    }
    // One subscription is enough, as the handler looks up whatever race is set by then.
    if (!std::exchange(waiting, true))
        ResourcesManager::NewCreaturesLoadedEvent.Once(this, &CreatureFromAssetBundle::CreaturesLoaded);
}

void CreatureFromAssetBundle::CreaturesLoaded() {
    // Cleared before the retry, which may find no sprite yet and must then be able to subscribe
    // again.
    waiting = false;
    SetActualSprite();
}

void CreatureFromAssetBundle::ReleaseRace() {
    // Emptied first, so a second release takes nothing off the count.
    const std::optional<TypeRace> race = std::exchange(heldRace, std::nullopt);
    if (race && --isRequestedLoading[*race] <= 0) {
        isRequestedLoading.erase(*race);
        ResourcesManager::UnloadCreatures(*race);
    }
}
