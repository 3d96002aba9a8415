/*
 * Hands out one wrapper for each owned planet, made from its saved item when first asked for and
 * then kept, so later lookups give the same object with its listeners. An id is first turned into
 * a place in the saved list, and the wrappers are kept under those same places, so the order of
 * that list must not change. Creating or switching a planet alters the data first and raises the
 * event last.
 */
#include "player_data/wrappers/player_planets_data_wrapper.h"

#include "game_data/tables/planets_db.h"

namespace {

bool IsMainPlanet(const PlanetItem& planet) {
    return !PlanetsDB::Current().GetPlanetByID(planet.IdPlanet).IsEventRewardPlanet;
}

} // namespace

Ref<PlanetItemWrapper> PlayerPlanetsDataWrapper::GetPlanet(int id) {
    const int index = GetPlanetIndex(id);
    return index < 0 ? nullptr : GetPlanetByIndex(index);
}

Ref<PlanetItemWrapper> PlayerPlanetsDataWrapper::GetPlanetByIndex(int index) {
    // Throws for an index outside the list before anything is changed, which makes the plain
    // indexing below valid.
    const std::shared_ptr<PlanetItem> item = record.PlanetsList.at(index);
    // Planets may have been added since the last call. The new slots are empty, and wrappers made
    // earlier keep their addresses, since only the pointers to them move.
    planets.resize(record.PlanetsList.size());
    if (!planets[index])
        planets[index] = GetNewPlanetItemWrapper(item);
    return planets[index].get();
}

std::unique_ptr<PlanetItemWrapper> PlayerPlanetsDataWrapper::GetNewPlanetItemWrapper(std::shared_ptr<PlanetItem> item) {
    auto planet = std::make_unique<PlanetItemWrapper>(std::move(item));
    // Passes each planet's own event on to the common one, so a listener need not subscribe planet
    // by planet. A planet joins in once its wrapper is made.
    planet->PlanetProgressData().NumberOfOpenedRegionChangedEvent.Add(this,
                                                                      [this] { OnRegionCreatedInPlanet.Raise(); });
    return planet;
}

int PlayerPlanetsDataWrapper::GetPlanetIndex(int idPlanet) const {
    const auto found = std::ranges::find(record.PlanetsList, idPlanet, &PlanetItem::IdPlanet);
    return found == record.PlanetsList.end() ? -1 : static_cast<int>(found - record.PlanetsList.begin());
}

std::vector<Ref<PlanetItemWrapper>> PlayerPlanetsDataWrapper::GetMainPlanets() {
    std::vector<Ref<PlanetItemWrapper>> mainPlanets;
    for (int index = 0; index < GetNumberOfPlanets(); ++index) {
        if (IsMainPlanet(*record.PlanetsList[index]))
            mainPlanets.push_back(GetPlanetByIndex(index));
    }
    return mainPlanets;
}

int PlayerPlanetsDataWrapper::GetIdLastMainPlanet() const {
    // The last is the one with the highest id, not the one added latest: ids 1, 4 and 2 give 4.
    // With no main planet the answer is 0.
    int last = 0;
    for (const auto& planet : record.PlanetsList) {
        if (IsMainPlanet(*planet))
            last = std::max(last, planet->IdPlanet);
    }
    return last;
}

void PlayerPlanetsDataWrapper::CreatePlanet(int id) {
    record.CreateNewPlanetItem(id);
    OnPlanetCreated.Raise();
}

void PlayerPlanetsDataWrapper::SetCurrentPlanet(int id) {
    // Has to come before the pointer is replaced, while it still leads to the planet being left.
    if (currentPlanet)
        currentPlanet->Unsubscribe();
    record.IdActivePlanet = id;
    // Expects an owned planet: for another id this becomes null, and listeners of the event below
    // would find no current planet.
    currentPlanet = GetPlanet(id);
    OnPlanetChanged.Raise();
}
