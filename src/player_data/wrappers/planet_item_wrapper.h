#pragma once

#include "player_data/wrappers/planet_capsules_data_wrapper.h"
#include "player_data/wrappers/planet_level_data_wrapper.h"
#include "player_data/wrappers/planet_progress_data_wrapper.h"
#include "player_data/wrappers/planet_resource_data_wrapper.h"

// One planet that the player owns. It and its four parts are owners: keep any of them across frames in a Ref.
class PlanetItemWrapper : public Owner {
public:
    explicit PlanetItemWrapper(std::shared_ptr<PlanetItem> planetItem);

    int GetIdPlanet() const { return record->IdPlanet; }

    PlanetProgressDataWrapper& PlanetProgressData() { return progress; }
    PlanetResourceDataWrapper& PlanetResourceData() { return resources; }
    PlanetCapsulesDataWrapper& PlanetCapsuleData() { return capsules; }
    PlanetLevelDataWrapper& PlanetLevelData() { return level; }

    // The region on show. It is not saved: every run starts in the first.
    int GetIdCurrentRegion() const { return record->IdActualRegion; }
    void SetIdCurrentRegion(int idRegion);
    void StartRegionChanging() { OnStartRegionChanging.Raise(); }

    Event<> OnStartRegionChanging;
    Event<> OnRegionChanged;

    // Drops the new-creature and level-up listeners.
    void Unsubscribe();

private:
    std::shared_ptr<PlanetItem> record;
    PlanetProgressDataWrapper progress;
    PlanetResourceDataWrapper resources;
    PlanetCapsulesDataWrapper capsules;
    PlanetLevelDataWrapper level;
};
