#include "player_data/saving/value_mends.h"

#include "engine/core/log.h"
#include "game_data/tables/planets_db.h"
#include "player_data/records/save_data.h"

#include <set>

namespace {

bool IsRace(TypeRace race) {
    return race >= TypeRace::Simple && race <= TypeRace::Survivors;
}

bool IsKnownPlanet(int id) {
    return id >= 0 && id < PlanetsDB::Current().GetNumberOfPlanets();
}

// A planet is owned once: the first of its entries is the one play goes on with.
void DropRepeatedPlanets(PlayerPlanetsData& planets) {
    std::set<int> seen;
    const auto repeats =
        std::ranges::remove_if(planets.PlanetsList, [&seen](const std::shared_ptr<PlanetItem>& planet) {
            return planet && !seen.insert(planet->IdPlanet).second;
        });
    if (const auto count = std::ranges::distance(repeats); count > 0) {
        Log::Warning("The save listed planets more than once: {} repeats dropped", count);
        planets.PlanetsList.erase(repeats.begin(), repeats.end());
    }
}

// A race the game does not have gives the planet no pictures or texts; it goes back to the planet's own.
void MendRaces(PlayerPlanetsData& planets) {
    for (const std::shared_ptr<PlanetItem>& planet : planets.PlanetsList) {
        if (!planet || !IsKnownPlanet(planet->IdPlanet))
            continue;
        TypeRace& race = planet->PlanetProgressData.ActualRace;
        if (IsRace(race))
            continue;
        const TypeRace own = PlanetsDB::Current().GetPlanetByID(planet->IdPlanet).Race;
        Log::Warning("Planet {} had the race {}, which the game does not have: it has its own again, {}",
                     planet->IdPlanet, static_cast<int>(race), static_cast<int>(own));
        race = own;
    }
}

} // namespace

void ValueMends::Apply(SaveData& save) {
    DropRepeatedPlanets(save.PlanetsData);
    MendRaces(save.PlanetsData);
}
