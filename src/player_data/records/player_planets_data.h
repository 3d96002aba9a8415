#pragma once

#include "player_data/records/planet_item.h"

#include <memory>
#include <vector>

class Archive;

// The planets that the player owns. The list only grows, so an index into it keeps its meaning.
struct PlayerPlanetsData {
    int IdActivePlanet = 0;
    std::vector<std::shared_ptr<PlanetItem>> PlanetsList;

    // Appends a planet on which the first region and its first creature are open.
    std::shared_ptr<PlanetItem> CreateNewPlanetItem(int id);
    // The first planet with that id, or null.
    std::shared_ptr<PlanetItem> GetPlanet(int id) const;

    void Fields(Archive& a);
};
