/*
 * Draws one planet of the map from the player's save and reports taps through its event.
 * SetPlanetId ties the button to a row of the planet table and has to come first; Refresh then
 * redraws it and hands the owned planet, or null, to the smaller steps for level and titan. The
 * titan's endless tweens live in the orbit scope, which both RefreshTitan and Hide end.
 */
#include "space/planets/planet_button.h"

#include "engine/render/particles.h"
#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/game_event_system.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "game_data/economy/balance.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(PlanetButton);

namespace {

// The titan's height trails its sideways swing, which opens the line into an ellipse.
constexpr float orbitLag = 0.6f;

// The marker's height is the planet's scale times 96 plus a gap. At scale 1 that is 96 + 85 = 181,
// or 96 + 145 = 241 while the pin takes up room too.
constexpr float markerHeightPerScale = 96;
constexpr float markerGap = 85;
constexpr float markerGapOverPin = 145;

constexpr float birthScale = 0.4f;
constexpr float birthTime = 1.2f;

} // namespace

void PlanetButton::Fields(Binder& b) {
    b("globe", globe)("planetImage", planetImage)("planetGlowImage", planetGlowImage)("lockObject", lockObject);
    b("planetText", planetText)("priceContainer", priceContainer)("priceText", priceText);
    b("levelBadge", levelBadge)("levelText", levelText)("levelBadgeSprites", levelBadgeSprites);
    b("titanOrbiter", titanOrbiter)("titanPath", titanPath)("titanOrbitTime", titanOrbitTime)("pinObject", pinObject);
    b("NYSpecialCurrencyContainer", NYSpecialCurrencyContainer)("confetti", confetti);
    b("lockPlanetSprite", lockPlanetSprite)("purchaseSound", purchaseSound);
    b.Action("ClickPlanet", this, &PlanetButton::ClickPlanet);
}

const PlanetData& PlanetButton::Planet() const {
    return PlanetsDB::Current().GetPlanetByID(idPlanet);
}

// Until this runs idPlanet is 0, so a Refresh before it would draw planet 0.
void PlanetButton::SetPlanetId(int id) {
    idPlanet = id;
    node->SetName(Format("Planet{0}", id));
    globe->SetScale(Planet().Scale);
}

void PlanetButton::Refresh() {
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    // Null for a planet that the player does not own, which is what tells the mystery from the
    // real planet below.
    const Ref<PlanetItemWrapper> owned = planets.GetPlanet(idPlanet);
    const bool isBought = owned;
    SetActive(isBought || !Planet().IsEventRewardPlanet);

    planetImage->SetSprite(isBought ? Planet().PlanetSprite : lockPlanetSprite);
    planetImage->color = isBought ? Color::White() : lockedColor;
    planetGlowImage->SetActive(isBought);
    lockObject->SetActive(!isBought);
    priceContainer->SetActive(!isBought);
    // Must be set before RefreshNewYearMarker, which reads the pin's active state to choose its
    // gap.
    pinObject->SetActive(idPlanet == planets.GetIdCurrentPlanet());
    if (isBought) {
        planetText->SetKey(Planet().NameKey());
    } else {
        planetText->SetText("???");
        priceText->SetText(GameHelper::FormatPrice(Balance::GetPlanetPrice(idPlanet), false));
    }
    RefreshLevel(owned);
    RefreshNewYearMarker(isBought);
    RefreshTitan(owned);
}

void PlanetButton::RefreshLevel(PlanetItemWrapper* owned) {
    levelBadge->SetActive(owned && !Planet().IsEventRewardPlanet);
    if (!owned)
        return;
    const PlanetLevelDataWrapper& level = owned->PlanetLevelData();
    levelText->SetText(std::to_string(level.GetLevel()));
    // Sprite 0 is for a level whose reward has been taken, sprite 1 for one still waiting, so the
    // layout has to supply both.
    levelBadge->SetSprite(levelBadgeSprites.at(level.IsRewardGotten() ? 0 : 1));
}

void PlanetButton::RefreshNewYearMarker(bool isBought) {
    NYSpecialCurrencyContainer->SetActive(isBought &&
                                          GameEventSystem::IsGameEventInProgress(TypeGameEvent::NewYear2020) &&
                                          NewYearFeaturesHelper::HasCurrencyOnPlanet(idPlanet));
    const float gap = pinObject->IsActive() ? markerGapOverPin : markerGap;
    NYSpecialCurrencyContainer->SetAnchoredPosition({0, Planet().Scale * markerHeightPerScale + gap});
}

void PlanetButton::RefreshTitan(PlanetItemWrapper* owned) {
    // Ends the tweens of the last refresh first. Without it repeated refreshes would pile several
    // orbits onto one titan.
    orbit.End();
    titanOrbiter->SetActive(false);
    titanPath->SetActive(false);
    if (!owned)
        return;
    const PlanetProgressDataWrapper& progress = owned->PlanetProgressData();
    // Creature ids start at 0, so the highest one opened is the count less one: 13 opened
    // creatures ask about id 12. The titan appears only when that is the last of its race.
    if (!CreaturesDB::IsLastCreature(progress.GetNumberOpenedCreatures() - 1, progress.ActualRace()))
        return;
    titanOrbiter->SetSprite(PlanetsDB::GetTitanSprite(progress.ActualRace()));
    titanOrbiter->SetActive(true);
    titanPath->SetActive(true);
    AnimateTitan();
}

void PlanetButton::AnimateTitan() {
    const Ref<Node> titan = titanOrbiter->node;
    // How far the titan swings from the centre, growing with the square of the scale: 140 at scale
    // 1, 230 at scale 2.
    const float reach = Planet().Scale * Planet().Scale * 30 + 110;
    const auto swing = [this](const Tween& tween) {
        return tween.Eased(Ease::InOutSine).Loops(Tween::forever, Loop::Yoyo).EndsWith(&orbit);
    };
    titan->SetAnchoredPosition(Vec2(-reach));
    // The swing covers reach on both sides, and the titan's own size is added because its centre
    // is what travels.
    titanPath->SetSize(Vec2(2 * reach) + titan->Size());
    titan->BringToFront();
    swing(Tween::MoveAnchoredX(titan, reach, titanOrbitTime));
    // At either end it changes sides: out in front of the planet, and back behind it.
    swing(Tween::MoveAnchoredY(titan, reach, titanOrbitTime).Delay(orbitLag)).OnLoop(this, [titan] {
        titan->SiblingIndex() == 0 ? titan->BringToFront() : titan->SetSiblingIndex(0);
    });
}

void PlanetButton::Celebrate() {
    SoundController::Play2D(purchaseSound);
    confetti->Play();
    // Shrinks the globe to 0.4 of its proper size and lets it spring back. A planet of scale 1.5
    // starts at 0.6 and ends at 1.5 again.
    globe->SetScale(Planet().Scale * birthScale);
    Tween::Scale(globe, Planet().Scale, birthTime).Eased(Ease::OutElastic);
}
