/*
 * Shows either the running event's planet or the asteroids at one place on the map, and answers
 * taps on them. Init takes a snapshot of the current event in shownEvent, and both the visibility
 * and the later taps rely on that snapshot. A tap on the planet goes to the callback handed to
 * Init, while a tap on the asteroids opens a popup.
 */
#include "space/event_zone/game_event_planets_zone.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/game_event_db.h"
#include "events/game_event_system.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "space/event_zone/event_zone_popups.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(GameEventPlanet);
REGISTER_COMPONENT(GameEventPlanetsZone);

void GameEventPlanet::Fields(Binder& b) {
    b("namePlanet", namePlanet)("planetImage", planetImage);
}

void GameEventPlanet::Init(TypeGameEvent type) {
    const GameEventDBItem& row = *GameEventDB::GetGameEvent(type);
    namePlanet->SetKey("GameEvent." + row.GetTranslationsPrefix() + ".Name");
    planetImage->SetSprite(row.GetEventPlanetSprite());
    // Init can run again, perhaps for another event. Without this the handler could be added
    // twice, or stay on for an event that has no such skin.
    NewYearFeaturesHelper::OnDayFinished.Remove(this);
    if (type == TypeGameEvent::NewYear2020) {
        NewYearFeaturesHelper::OnDayFinished.Add(this, &GameEventPlanet::RefreshNYSkin);
        // The subscription reports later day changes; this call applies the skin that is due
        // already.
        RefreshNYSkin();
    }
}

void GameEventPlanet::RefreshNYSkin() {
    // Any index but 1 leaves the sprite as it is, so the default set by Init must come first.
    if (NewYearFeaturesHelper::GetPlanetSkinIndex() == 1)
        planetImage->SetSprite(
            GameEventDB::GetGameEvent(TypeGameEvent::NewYear2020)->GetEventPlanetAlternativeSprite());
}

void GameEventPlanetsZone::Fields(Binder& b) {
    b("asteroidsObject", asteroidsObject)("eventPlanet", eventPlanet);
    b.Action("ClickPlanet", this, &GameEventPlanetsZone::ClickPlanet);
    b.Action("ClickAsteroids", this, &GameEventPlanetsZone::ClickAsteroids);
}

void GameEventPlanetsZone::Init(Callback<TypeGameEvent> openPlanet) {
    openPlanetCallback = std::move(openPlanet);
    // Cleared first, so that a second Init with no active event falls back to the asteroids.
    shownEvent.reset();
    if (GameEventSystem::HasActiveEvent()) {
        shownEvent = GameEventSystem::GetCurrentEvent();
        eventPlanet->Init(*shownEvent);
    }
    eventPlanet->SetActive(shownEvent.has_value());
    asteroidsObject->SetActive(!shownEvent);
}

void GameEventPlanetsZone::ClickPlanet() {
    // The planet is active only when shownEvent holds a value; value() would throw on an empty
    // one.
    openPlanetCallback(shownEvent.value());
}

void GameEventPlanetsZone::ClickAsteroids() {
    // A start of 0 means that no next season is known, so there is nothing to count down to.
    if (const auto [type, start] = GameEventSystem::GetNextEventSeason(); start != 0)
        PopupSystem::Instance().OpenPopup<NextEventSeasonPopup>()->SetData(type, start);
    else
        PopupSystem::Instance().OpenPopup<AsteroidsDescriptionPopup>();
}
