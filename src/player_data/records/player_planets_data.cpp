#include "player_data/records/player_planets_data.h"

#include "engine/core/archive.h"

void PlayerPlanetsData::Fields(Archive& a) {
    a("IdActivePlanet", IdActivePlanet);
    a("PlanetsList", PlanetsList);
}

std::shared_ptr<PlanetItem> PlayerPlanetsData::GetPlanet(int id) const {
    const auto found = std::ranges::find(PlanetsList, id, &PlanetItem::IdPlanet);
    return found == PlanetsList.end() ? nullptr : *found;
}
