/*
 * Gives out the planets won in events and greets the player on the first visit. GrantEarned goes
 * through the available events, and Grant creates the planet and settles its creatures.
 * GreetIfUnseen opens the welcome, and closing it marks the planet as seen. Both ends recalculate
 * the income.
 */
#include "space/planets/reward_planet.h"

#include "events/core/game_event_db.h"
#include "events/game_event_system.h"
#include "events/popups/event_notices.h"
#include "events/saves/event_data_wrapper.h"
#include "field/geometry/cats_life_zone.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "ui/popups/popup_system.h"

namespace {

// The New Year planet comes with one of every creature but its titan.
constexpr int newYearCreatures = 12;

// An event without data, or with empty data, has earned nothing.
bool IsEarned(TypeGameEvent type) {
    const Ref<EventDataWrapper> data = GameEventSystem::GetGameEventData(type);
    return data && data->HasAnyData() && data->IsEnoughScoreForRewardPlanet();
}

// Enters the creature in three places: the collection, the planet's progress and the creatures
// that live on it. The planet has to exist already, since its race is looked up by its id.
void Settle(PlanetItemWrapper& planet, int idCreature, Vec3 position) {
    const int idRegion = CreaturesDB::GetCreatureInfo(idCreature).IdRegion;
    const TypeRace race = PlanetsDB::Current().GetPlanetByID(planet.GetIdPlanet()).Race;
    PlayerData::DataProgress().CreatureCollection().TryAddCreatureToCollection(idCreature, race, false);
    // A new planet has its first creature open already.
    if (idCreature > 0)
        planet.PlanetProgressData().AddNewCreatureInRegion(idRegion, idCreature);
    planet.PlanetResourceData().AddNewCreature(
        std::make_shared<CreatureItem>(idCreature, idRegion, position, false, false));
}

void Grant(int idPlanet, TypeGameEvent type) {
    PlayerData::DataPlanets().CreatePlanet(idPlanet);
    PlanetItemWrapper& planet = *PlayerData::DataPlanets().GetPlanet(idPlanet);
    if (type == TypeGameEvent::NewYear2020) {
        // Ids 0 to 11 each get a random place. Other events settle just creature 0, in the middle
        // of the zone.
        for (int id = 0; id < newYearCreatures; ++id)
            Settle(planet, id, CatsLifeZone::GetRandomPosition3D(EntityOrder::Cat));
    } else {
        Settle(planet, 0, CatsLifeZone::GetPosition3D(CatsLifeZone::GetCenterOfZone(), EntityOrder::Cat));
    }
    PlayerData::DataResources().CoinsPerSecond().CalculateCoinsPerSecond(true);
}

void MarkSeen(int idPlanet) {
    PlayerData::DataPlanets().GetPlanet(idPlanet)->PlanetProgressData().SetFirstSeenPlanet(true);
    PlayerData::DataResources().CoinsPerSecond().CalculateCoinsPerSecond(true);
}

} // namespace

void RewardPlanet::GrantEarned() {
    for (const TypeGameEvent type : GameEventSystem::GetAvailableGameEvents()) {
        const int idPlanet = GameEventDB::GetGameEvent(type)->GetIdRewardPlanet();
        // The ownership test makes this fit to run at every refresh of the map: a planet already
        // granted is passed over.
        if (!PlayerData::DataPlanets().IsPlanetCreated(idPlanet) && IsEarned(type))
            Grant(idPlanet, type);
    }
}

void RewardPlanet::GreetIfUnseen(int idPlanet) {
    // The planet must be owned by now, as the result of GetPlanet is used without a null test.
    if (PlayerData::DataPlanets().GetPlanet(idPlanet)->PlanetProgressData().FirstSeenPlanet())
        return;
    const auto popup = PopupSystem::Instance().OpenPopup<EventFirstSeenNewPlanetPopup>();
    popup->SetData(idPlanet);
    // The handler keeps only the id and looks the planet up when the popup closes. Its owner is
    // the application, not an object of the map.
    popup->ClosedEvent.Add(Application(), [idPlanet] { MarkSeen(idPlanet); });
}
