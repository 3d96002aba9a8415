/*
 * Runs the space map from opening to arrival at a planet. Show sets up the planets, zooms out and,
 * once old resources are unloaded where asked, hands control to the player. Choosing a planet
 * loads its resources and zooms in, and the map hides when both zoom and load are done; an event
 * planet is opened by its event's controller instead, which calls back to start the zoom. The
 * closing flag marks the map as shut, blocker marks a choice under way, and isResourcesLoaded
 * joins the load to the zoom.
 */
#include "space/map/space_map.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "experiments/sinks/new_currency_sinks_helper.h"
#include "game_data/bundles/resources_manager.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "space/event_zone/events_calendar_popup.h"
#include "space/event_zone/game_event_planets_zone.h"
#include "space/event_zone/nebula.h"
#include "space/map/rocket_station.h"
#include "space/map/zoom_animation.h"
#include "space/planets/planets_controller.h"
#include "space/planets/reward_planet.h"
#include "space/store_ship/space_store_ship.h"
#include "space/store_ship/space_store_ship_popup.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(SpaceMap);

namespace {

constexpr float openingScrollTime = 0.3f;
constexpr float planetScrollTime = 1;
constexpr float eventScrollTime = 0.5f;
constexpr float pauseAfterUnloading = 0.1f;

bool IsRewardPlanet(int id) {
    return PlanetsDB::Current().GetPlanetByID(id).IsEventRewardPlanet;
}

} // namespace

void SpaceMap::Fields(Binder& b) {
    b("planetsController", planetsController)("gameEventPlanetsZone", gameEventPlanetsZone);
    b("gameEventNebulasZone", gameEventNebulasZone)("station", station)("spaceStoreShip", spaceStoreShip);
    b("spaceScroller", spaceScroller)("zoomAnimation", zoomAnimation)("spaceCanvas", spaceCanvas)("blocker", blocker);
    b.Action("ClickStation", this, &SpaceMap::ClickStation);
    b.Action("ClickGlobalLeaderboards", this, &SpaceMap::ClickGlobalLeaderboards);
    b.Action("OpenSpaceStoreShip", this, &SpaceMap::OpenSpaceStoreShip);
    b.Action("OpenEventsCalendar", this, &SpaceMap::OpenEventsCalendar);
}

void SpaceMap::Init() {
    PopupSystem::Instance().OnAmountActivePopupsChangingEvent.Add(this, &SpaceMap::PopupHandler);
    // Subscribing comes with a check, so the zones are filled whether the events are ready before
    // or after this map.
    GameEventSystem::OnInitialized.Add(this, &SpaceMap::InitEventZones);
    if (GameEventSystem::IsInitialized())
        InitEventZones();
}

void SpaceMap::InitEventZones() {
    gameEventPlanetsZone->Init({this, &SpaceMap::SelectEventPlanet});
    gameEventNebulasZone->Init();
}

void SpaceMap::OnFixedUpdate() {
    spaceStoreShip->Refresh();
}

void SpaceMap::PopupHandler() {
    // Popups also close while the map is shut, when there is nothing to refresh. On the open map,
    // the last popup to close may have changed the mission, so the station is redrawn.
    if (!closing && PopupSystem::Instance().GetAmountActivePopups() == 0)
        Refresh();
}

void SpaceMap::Refresh() {
    station->Refresh();
}

void SpaceMap::RefreshPlanets() {
    planetsController->RefreshPlanets();
}

void SpaceMap::Show(bool unloadPlanet) {
    // The flag is true while the map is shut: Hide sets it and Show clears it. A second Show on an
    // open map therefore does nothing.
    if (!closing)
        return;
    closing = false;
    PlayerData::DataPlanets().StartOpenSpaceScreen();
    planetsController->Initialize({this, &SpaceMap::SelectPlanet});
    RefreshPlanets();
    ++PlayerData::DataStatistic().PlayerStatisticData().SpaceMapOpenedTimes;

    SetActive(true);
    // The player's drag would fight the scroll and zoom below; HandOverToPlayer turns the scroller
    // on again.
    spaceScroller->SetEnabled(false);
    if (unloadPlanet) {
        const int here = PlayerData::DataPlanets().GetIdCurrentPlanet();
        ScrollToPosition(planetsController->GetPlanetPosition(here), openingScrollTime);
    }
    const auto onCovered = [this] {
        // Left to the zoom's second callback rather than done at once, so the main screen stays up
        // until the zoom reports back.
        GuiController::Instance()->SetEnableMainCanvases(false);
        OnOpenEvent.Raise();
    };
    zoomAnimation->ZoomOut({this, [this, unloadPlanet] { OnFadedIn(unloadPlanet); }}, {this, onCovered});
    Refresh();
}

void SpaceMap::OnFadedIn(bool unloadPlanet) {
    if (!unloadPlanet) {
        GuiController::Instance()->SetActiveTopBar(true);
        HandOverToPlayer();
        return;
    }
    // From here on WaitLoading holds back the arrival until OnPlanetResourcesLoaded sets this
    // again.
    isResourcesLoaded = false;
    // Subscribed before the unloading starts, so that even an unload which ends at once is
    // noticed. The short pause is unscaled, and passes even when game time stands still.
    ResourcesManager::PlanetResourcesUnloadedEvent.Once(
        this, [this] { Tween::Call(this, pauseAfterUnloading, &SpaceMap::HandOverToPlayer).Unscaled(); });
    ResourcesManager::UnloadOldPlanetResources();
}

void SpaceMap::HandOverToPlayer() {
    zoomAnimation->FinalizeZoomOut();
    spaceScroller->SetEnabled(true);
    blocker->SetActive(false);
}

void SpaceMap::SelectPlanet(int id) {
    // The blocker stays up from the choice until Hide or a failed download, so a second tap can't
    // change idSelectedPlanet in the middle of a load.
    if (closing || blocker->IsActive())
        return;
    blocker->SetActive(true);
    idSelectedPlanet = id;
    ResourcesManager::LoadNewPlanetResources(id);
    if (IsRewardPlanet(id)) {
        // A download may fail, so the map stays as it is until the answer has come.
        ResourcesManager::PlanetResourcesLoadedEvent.Add(&loading, [this] { OnRemotePlanetResourcesLoaded(); });
        ResourcesManager::FailedLoadingEvent.Add(&loading, [this] { OnRemotePlanetLoadingFailed(); });
    } else {
        // An ordinary planet starts its zoom while the load is still going on, and WaitLoading
        // brings the two together.
        ResourcesManager::PlanetResourcesLoadedEvent.Add(&loading, [this] { OnPlanetResourcesLoaded(); });
        Close();
    }
}

void SpaceMap::OnPlanetResourcesLoaded() {
    // Drops the handlers added under loading, the failure one included, so they don't answer a
    // later load.
    loading.End();
    // Has to precede the refresh, so that the main screen is redrawn with the new planet as the
    // current one.
    PlayerData::DataPlanets().SetCurrentPlanet(idSelectedPlanet);
    GuiController::Instance()->Refresh(true);
    isResourcesLoaded = true;
}

void SpaceMap::OnRemotePlanetResourcesLoaded() {
    // This sets isResourcesLoaded before the zoom begins, so WaitLoading finds its condition met
    // at the first check.
    OnPlanetResourcesLoaded();
    Close();
}

void SpaceMap::OnRemotePlanetLoadingFailed() {
    // Nothing has zoomed and the current planet hasn't changed, so lifting the blocker is enough
    // to let the player choose again.
    loading.End();
    blocker->SetActive(false);
}

void SpaceMap::Close() {
    const auto onZoomed = [this] {
        GuiController::Instance()->SetEnableMainCanvases(true);
        // Started after the zoom, so the final step needs both the zoom and the load, whichever
        // takes longer.
        StartRoutine(WaitLoading());
    };
    ZoomInto(planetsController->GetPlanetPosition(idSelectedPlanet), planetScrollTime, {this, onZoomed});
}

Routine SpaceMap::WaitLoading() {
    co_await Until([this] { return isResourcesLoaded; });
    zoomAnimation->FinalizeZoomIn({this, &SpaceMap::ArriveAtPlanet});
}

void SpaceMap::ArriveAtPlanet() {
    // The map goes first, so that a greeting or a tutorial step appears over the planet. Planet 0
    // gets neither unless it is a reward planet.
    Hide();
    if (IsRewardPlanet(idSelectedPlanet))
        RewardPlanet::GreetIfUnseen(idSelectedPlanet);
    else if (idSelectedPlanet != 0)
        NarrativeTutorialController::Instance()->ShowStep(NarrativeStep::PlanetPurchase);
}

void SpaceMap::SelectEventPlanet(TypeGameEvent gameEvent) {
    if (closing || blocker->IsActive())
        return;
    // The controller decides when to call back; until then the map stays as it is.
    GameEventSystem::GetGameEventController(gameEvent)->OpenPlanet({this, &SpaceMap::ZoomIntoEventPlanet});
}

void SpaceMap::SelectShownEventPlanet() {
    // With no event shown, a yes from the calendar or from a nebula's popup does nothing.
    if (const std::optional<TypeGameEvent> shown = gameEventPlanetsZone->ShownEvent())
        SelectEventPlanet(*shown);
}

void SpaceMap::ZoomIntoEventPlanet() {
    GuiController::Instance()->SetActiveTopBar(false);
    // No WaitLoading here, unlike in Close: the zoom leads straight to Hide, and the current
    // planet stays the same.
    const auto onZoomed = [this] { zoomAnimation->FinalizeZoomIn({this, &SpaceMap::Hide}); };
    ZoomInto(gameEventPlanetsZone->node->WorldPosition(), eventScrollTime, {this, onZoomed});
}

void SpaceMap::ZoomInto(Vec2 worldPosition, float scrollSeconds, Callback<> onZoomed) {
    // Shared by both ways in. The scroller goes off before the tween starts, so the two don't both
    // move the content.
    planetsController->HidePlanets();
    spaceScroller->SetEnabled(false);
    ScrollToPosition(worldPosition, scrollSeconds);
    zoomAnimation->ZoomIn(std::move(onZoomed));
}

void SpaceMap::ScrollToPosition(Vec2 worldPosition, float seconds) {
    const Ref<Node> content = spaceScroller->Content();
    // Shifts the content by the opposite of the target's place in it, scaled to the current zoom:
    // a target at (100, -50) under scale 2 gives (-200, 100).
    const Vec2 centered = -content->WorldToLocal(worldPosition) * content->Scale();
    Tween::MoveAnchored(content, centered, seconds).Eased(Ease::InOutQuad).Unscaled();
}

void SpaceMap::Hide() {
    SetActive(false);
    blocker->SetActive(false);
    // Set before OnCloseEvent is raised, so that a listener which calls Show at once isn't turned
    // away.
    closing = true;
    GuiController::Instance()->Refresh(false);
    OnCloseEvent.Raise();
}

void SpaceMap::EnableSpaceCanvas() {
    spaceCanvas->SetEnabled(true);
}

void SpaceMap::DisableSpaceCanvas() {
    spaceCanvas->SetEnabled(false);
}

void SpaceMap::ClickStation() {
    GuiController::Instance()->OpenMissionPopup();
}

void SpaceMap::ClickGlobalLeaderboards() {
    GameEventSystem::OpenGlobalLeaderboard(true);
}

void SpaceMap::OpenSpaceStoreShip() {
    PopupSystem::Instance().OpenPopup<SpaceStoreShipPopup>();
    NewCurrencySinksHelper::OpenedSpaceStoreShipPopup();
}

void SpaceMap::OpenEventsCalendar() {
    // The calendar gets the event the zone shows, not the one running now, so its join button and
    // the planet it scrolls to belong together.
    PopupSystem::Instance().OpenPopup<EventsCalendarPopup>()->SetData(gameEventPlanetsZone->ShownEvent(),
                                                                      {this, &SpaceMap::SelectShownEventPlanet});
}
