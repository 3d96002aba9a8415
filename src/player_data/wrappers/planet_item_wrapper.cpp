#include "player_data/wrappers/planet_item_wrapper.h"

#include "game_data/tables/planets_db.h"

// The progress wrapper comes first, because it makes the level's record when an old save has none.
PlanetItemWrapper::PlanetItemWrapper(std::shared_ptr<PlanetItem> planetItem)
    : record(std::move(planetItem)), progress(record->PlanetProgressData), resources(record->PlanetResourceData),
      capsules(record->PlanetCapsuleData), level(*record->PlanetProgressData.PlanetLevelData, progress) {
    if (!PlanetsDB::Current().GetPlanetByID(record->IdPlanet).IsEventRewardPlanet)
        progress.SetFirstSeenPlanet(true);
}

void PlanetItemWrapper::SetIdCurrentRegion(int idRegion) {
    record->IdActualRegion = idRegion;
    OnRegionChanged.Raise();
}

void PlanetItemWrapper::Unsubscribe() {
    progress.Unsubscribe();
    level.Unsubscribe();
}
