#pragma once

#include "engine/core/event.h"
#include "player_data/records/player_planets_data.h"
#include "player_data/wrappers/planet_item_wrapper.h"

// The planets that the player owns, and the one being played. A planet has an id, which is its row in the planet
// table, and an index, which is its place among the owned ones.
class PlayerPlanetsDataWrapper : public Owner {
public:
    explicit PlayerPlanetsDataWrapper(PlayerPlanetsData& record) : record(record) {}

    // Looking up. An id that is not owned gives null or -1; an index outside the list throws.
    Ref<PlanetItemWrapper> GetPlanet(int id);
    Ref<PlanetItemWrapper> GetPlanetByIndex(int index);
    int GetPlanetIndex(int idPlanet) const;
    bool IsPlanetCreated(int idPlanet) const { return GetPlanetIndex(idPlanet) >= 0; }
    int GetNumberOfPlanets() const { return static_cast<int>(record.PlanetsList.size()); }

    // The main planets are all but the rewards of events.
    std::vector<Ref<PlanetItemWrapper>> GetMainPlanets();
    int GetIdLastMainPlanet() const;

    // Does not check whether the planet is owned already.
    void CreatePlanet(int id);

    // The planet being played. The one that is left loses its new-creature and level-up listeners.
    Ref<PlanetItemWrapper> GetCurrentPlanet() const { return currentPlanet; }
    int GetIdCurrentPlanet() const { return record.IdActivePlanet; }
    int GetIndexOfCurrentPlanet() const { return GetPlanetIndex(record.IdActivePlanet); }
    void SetCurrentPlanet(int id);
    void StartOpenSpaceScreen() { OnPlanetStartChanging.Raise(); }

    Event<> OnPlanetStartChanging;
    Event<> OnPlanetChanged;
    Event<> OnPlanetCreated;
    Event<> OnRegionCreatedInPlanet;

private:
    std::unique_ptr<PlanetItemWrapper> GetNewPlanetItemWrapper(std::shared_ptr<PlanetItem> item);

    PlayerPlanetsData& record;
    std::vector<std::unique_ptr<PlanetItemWrapper>> planets; // by index; each is made when it is first asked for
    Ref<PlanetItemWrapper> currentPlanet;
};
