/*
 * Presents a region as a new age of the current planet. SetAgeInfo drives it: it plays the sound,
 * records the region as shown, and fills the name, background, picture and age strip from the
 * planet's data and the race being played. The choice of picture is kept apart in PictureOf, which
 * looks only at the region and at whether the planet is an event reward. The hopping diamond runs
 * independently from the moment the popup is initialized.
 */
#include "ui/discovery/new_age_popup.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/game_event_db.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "store/rewards/reward_objects_animation.h"
#include "ui/discovery/discovery_strips.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(NewAgePopup, "discovery/new_age");

namespace {

constexpr int homePlanet = 0;
// The creature that stands for each region; the first region is nobody's new age.
constexpr std::array<int, 5> creatureOfAge = {0, 8, 12, 18, 24};

constexpr float hopHeight = 5;
constexpr float hopUpSeconds = 0.1f;
constexpr float hopDownSeconds = 0.3f;
constexpr float hopPause = 2;

enum class AgePicture { None, OnTheGround, AbovePlanet, LastOfChain };

PlanetProgressDataWrapper& Progress() {
    return PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
}

// A reward planet counts as short when its event is long by no record, which includes the case
// where no event is found for it. An ordinary planet gives false whatever the lookup returns.
bool IsRewardOfShortEvent(const PlanetData& planet) {
    const GameEventDBItem* const event = GameEventDB::GetGameEventByIdRewardPlanet(planet.Id);
    return planet.IsEventRewardPlanet && !(event && event->IsLongEvent());
}

// Reward planets reach the end of their chain sooner: region 2 is already the last picture there,
// while an ordinary planet gets it at region 4. Region 0 and unknown regions give None.
AgePicture PictureOf(const PlanetData& planet, int idRegion) {
    switch (idRegion) {
    case 1: return IsRewardOfShortEvent(planet) ? AgePicture::AbovePlanet : AgePicture::OnTheGround;
    case 2: return planet.IsEventRewardPlanet ? AgePicture::LastOfChain : AgePicture::OnTheGround;
    case 3: return AgePicture::AbovePlanet;
    case 4: return AgePicture::LastOfChain;
    default: return AgePicture::None;
    }
}

} // namespace

void NewAgePopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("nameOfAge", nameOfAge)("bakgroundImage", bakgroundImage)("diamondIcon", diamondIcon);
    b("openNewAgeSound", openNewAgeSound);
    b("ageScrollManager", ageScrollManager)("ageScrollManagerRewardPlanet", ageScrollManagerRewardPlanet);
    b("age2", age2)("creatureAge2", creatureAge2)("glowAge2", glowAge2);
    b("age4", age4)("planetAge4", planetAge4)("creatureAge4", creatureAge4);
    b("age5", age5)("creatureAge5", creatureAge5);
}

void NewAgePopup::Initializing() {
    // The resting height is read once, before the hop starts, so each fall lands on the same spot
    // and the loop can't drift.
    const float rest = diamondIcon->AnchoredPosition().y;
    Tween::Sequence(this)
        .Append(Tween::MoveAnchoredY(diamondIcon, rest + hopHeight, hopUpSeconds).Eased(Ease::OutSine))
        .Append(Tween::MoveAnchoredY(diamondIcon, rest, hopDownSeconds).Eased(Ease::OutBounce))
        .AppendInterval(hopPause)
        .Loops(Tween::forever);
}

void NewAgePopup::SetAgeInfo(int idRegion) {
    SoundController::Play2D(openNewAgeSound);
    // Progress is written as soon as the popup is filled, not when the player confirms, so closing
    // it in another way still leaves the region marked.
    Progress().SetRegionStatusAsShowed(idRegion);

    const PlanetData& planet = PlanetsDB::Current().GetPlanetByID(PlayerData::DataPlanets().GetIdCurrentPlanet());
    nameOfAge->SetText(PlanetsDB::GetTranslationKeyOfRegionPreviewName(idRegion, Progress().ActualRace()));
    bakgroundImage->SetSprite(PlanetsDB::GetRegionBackground(planet.Id, idRegion));
    ShowAgePicture(planet, idRegion);

    ageScrollManager->SetActive(!planet.IsEventRewardPlanet);
    // Regions count from 0 and the strip counts ages reached, hence the added one: region 2 means
    // three ages. Only the strip that is visible gets refreshed.
    ageScrollManagerRewardPlanet->SetActive(planet.IsEventRewardPlanet);
    (planet.IsEventRewardPlanet ? ageScrollManagerRewardPlanet : ageScrollManager)->RefreshCreatureScroll(idRegion + 1);
}

void NewAgePopup::ShowAgePicture(const PlanetData& planet, int idRegion) {
    const AgePicture picture = PictureOf(planet, idRegion);
    // At most one of the three is active, and with None all are hidden.
    age2->SetActive(picture == AgePicture::OnTheGround);
    age4->SetActive(picture == AgePicture::AbovePlanet);
    age5->SetActive(picture == AgePicture::LastOfChain);
    if (picture == AgePicture::None)
        return;

    const TypeRace race = Progress().ActualRace();
    // The images share one sprite, so it doesn't matter which picture is visible. The return above
    // keeps region 0 and out-of-range regions away from the lookup, which would throw past region
    // 4. Region 2, for example, shows creature 12.
    for (const Ref<Image>& image : {creatureAge2, creatureAge4, creatureAge5})
        image->SetSprite(CreaturesDB::GetSpriteOfCreature(creatureOfAge.at(idRegion), race));
    // The glow is left out just for region 1 of the home planet.
    glowAge2->SetActive(planet.Id != homePlanet || idRegion != 1);
    planetAge4->SetSprite(planet.PlanetSprite);
    // The Survivors race gets the creature without the planet's image.
    planetAge4->SetActive(race != TypeRace::Survivors);
}

void NewAgePopup::OnPressYes() {
    RewardObjectsAnimation::PlayAfter(*this, RewardObjectsAnimation::TypeReward::Diamond);
}
