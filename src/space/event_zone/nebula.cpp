#include "space/event_zone/nebula.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "events/core/game_event_db.h"
#include "events/game_event_system.h"
#include "events/popups/event_notices.h"
#include "events/saves/event_data_wrapper.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "space/event_zone/event_zone_popups.h"
#include "space/map/space_map.h"
#include "space/planets/planet_button.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(Nebula);
REGISTER_COMPONENT(GameEventNebulasZone);

void Nebula::Fields(Binder& b) {
    b("spaceMap", spaceMap)("body", body)("nebulaImage", nebulaImage)("cloudImage", cloudImage);
    b("lockObject", lockObject)("gameEventType", gameEventType)("runningSprite", runningSprite);
    b.Action("ClickNebula", this, &Nebula::ClickNebula);
}

void Nebula::Init() {
    // OnEnable redraws but doesn't renew this flag; a season that starts or ends shows up at the
    // next Init.
    isEventInProgress = GameEventSystem::IsGameEventInProgress(gameEventType);
    Draw();
}

int Nebula::PlanetId() const {
    return GameEventDB::GetGameEvent(gameEventType)->GetIdRewardPlanet();
}

bool Nebula::CanBeWon() const {
    // The order matters: the event's data is asked for only when the event is running.
    return isEventInProgress && GameEventSystem::GetGameEventData(gameEventType)->CanGetRewardPlanet();
}

void Nebula::Draw() {
    body->SetActive(!PlayerData::DataPlanets().IsPlanetCreated(PlanetId()));
    // Three looks follow. An event that isn't running shows the planet in the locked colour with a
    // lock; a running one short of the goal shows runningSprite in white; a running one whose
    // planet can be won shows the planet in white with the cloud.
    const bool isMystery = isEventInProgress && !CanBeWon();
    nebulaImage->SetSprite(isMystery ? runningSprite : PlanetsDB::Current().GetPlanetByID(PlanetId()).PlanetSprite);
    nebulaImage->color = isEventInProgress ? Color::White() : PlanetButton::lockedColor;
    cloudImage->SetActive(CanBeWon());
    lockObject->SetActive(!isEventInProgress);
}

void Nebula::ClickNebula() {
    PopupController& popups = PopupSystem::Instance();
    if (!isEventInProgress) {
        popups.OpenPopup<EventRewardPlanetLockedPopup>()->SetData(gameEventType);
    } else if (CanBeWon()) {
        popups.OpenPopup<EventPlanetAnouncementWithTimerPopup>()->SetData(PlanetId(), gameEventType);
    } else {
        const auto popup = popups.OpenPopup<EventPlanetAnouncementPopup>();
        // Yes leads to the event planet that the map shows, which need not be this nebula's event.
        popup->YesEvent.Add(spaceMap, &SpaceMap::SelectShownEventPlanet);
        popup->SetData(PlanetId(), gameEventType);
    }
}

void GameEventNebulasZone::Init() {
    for (const Ref<Nebula>& nebula : node->GetAllInChildren<Nebula>())
        nebula->Init();
}
