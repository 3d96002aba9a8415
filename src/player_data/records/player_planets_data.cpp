/*
 * Keeps the list of owned planets: describes it to the archive, adds planets and finds them by id.
 * A planet is shared between the list and whoever asked for it, so a change made through a
 * returned pointer is a change to the saved state. CreateNewPlanetItem does not look for an
 * existing planet with the same id, and GetPlanet would go on returning the earlier one.
 */
#include "player_data/records/player_planets_data.h"

#include "engine/core/archive.h"
#include "game_data/tables/planets_db.h"

void PlayerPlanetsData::Fields(Archive& a) {
    a("IdActivePlanet", IdActivePlanet);
    a("PlanetsList", PlanetsList);
}

std::shared_ptr<PlanetItem> PlayerPlanetsData::CreateNewPlanetItem(int id) {
    const PlanetData& row = PlanetsDB::Current().GetPlanetByID(id);
    auto planet = std::make_shared<PlanetItem>();
    // Set here because the table row supplies only the race and the event flag; GetPlanet finds
    // the planet by this id, not by its place in the list.
    planet->IdPlanet = id;

    PlanetProgressData& progress = planet->PlanetProgressData;
    // Region 0 and shop row 0 are made together, since shop rows are indexed by creature id and
    // creature 0 is the one opened. OpenedCats stays empty.
    progress.OpenedRegions.push_back({.IsShowedForPlayer = true, .OpenedCreatures = {OpenedCreatureInfo()}});
    progress.CreatureShopInfoDatas.emplace_back();
    progress.ActualRace = row.Race;
    progress.FirstSeenPlanet = !row.IsEventRewardPlanet;
    return PlanetsList.emplace_back(std::move(planet));
}

std::shared_ptr<PlanetItem> PlayerPlanetsData::GetPlanet(int id) const {
    // The projection reads IdPlanet through each pointer, so the list must not hold a null one.
    const auto found = std::ranges::find(PlanetsList, id, &PlanetItem::IdPlanet);
    return found == PlanetsList.end() ? nullptr : *found;
}
