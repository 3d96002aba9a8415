#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "events/type_game_event.h"

class Canvas;
class GameEventNebulasZone;
class GameEventPlanetsZone;
class PlanetsController;
class RocketStation;
class ScrollView;
class SpaceStoreShip;
class ZoomAnimation;

// The view of space from which the player picks a planet. It has no close button: the only way out is a trip. While it
// is open no planet's pictures are loaded, and a trip ends only when those of its goal are.
class SpaceMap : public Component {
public:
    void Fields(Binder& b) override;
    void Init();

    // Zooms out of the current planet. On the way back from an event's planet there is nothing to unload.
    void Show(bool unloadPlanet);
    bool IsClosed() const { return closing; }
    // The opening has covered the screen; and the map has gone, at the end of a trip.
    Event<> OnOpenEvent;
    Event<> OnCloseEvent;

    // Trips, to an owned planet or to the running event's. Both are ignored during a zoom or another trip.
    void SelectPlanet(int id);
    void HardOpenPlanet(int id) { SelectPlanet(id); }
    void SelectEventPlanet(TypeGameEvent gameEvent);
    // To whichever event the map shows, if any.
    void SelectShownEventPlanet();

    // Redraws the rocket station, or the planets.
    void Refresh();
    void RefreshPlanets();

    // For screens that cover the map completely.
    void EnableSpaceCanvas();
    void DisableSpaceCanvas();

    // The map's buttons.
    void ClickStation();
    void ClickGlobalLeaderboards();
    void OpenSpaceStoreShip();
    void OpenEventsCalendar();

private:
    void OnFixedUpdate() override;
    void InitEventZones();
    void PopupHandler();

    void OnFadedIn(bool unloadPlanet);
    void HandOverToPlayer();

    void OnPlanetResourcesLoaded();
    void OnRemotePlanetResourcesLoaded();
    void OnRemotePlanetLoadingFailed();
    void Close();
    Routine WaitLoading();
    void ArriveAtPlanet();

    void ZoomIntoEventPlanet();
    void ZoomInto(Vec2 worldPosition, float scrollSeconds, Callback<> onZoomed);
    void ScrollToPosition(Vec2 worldPosition, float seconds);
    void Hide();

    Ref<PlanetsController> planetsController;
    Ref<GameEventPlanetsZone> gameEventPlanetsZone;
    Ref<GameEventNebulasZone> gameEventNebulasZone;
    Ref<RocketStation> station;
    Ref<SpaceStoreShip> spaceStoreShip;
    Ref<ScrollView> spaceScroller;
    Ref<ZoomAnimation> zoomAnimation;
    Ref<Canvas> spaceCanvas;
    Ref<Node> blocker;

    bool closing = true;
    bool isResourcesLoaded = true;
    int idSelectedPlanet = -1;
    Scope loading; // Owns the wait for the selected planet's pictures.
};
