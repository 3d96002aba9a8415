/*
 * Looks up the current planet and region afresh on each call and stores nothing, so the answers
 * follow a change of planet.
 */
#include "field/items/current_field.h"

#include "field/loop/game_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

PlanetItemWrapper& CurrentField::Planet() {
    return *PlayerData::DataPlanets().GetCurrentPlanet();
}

int CurrentField::Region() {
    return Planet().GetIdCurrentRegion();
}

bool CurrentField::IsChangingRegion() {
    const Ref<GameController> game = GameController::Instance();
    // Without a game controller no change of region can be under way.
    return game && game->IsChangingRegion();
}

bool CurrentField::Shows(int idRegion) {
    return idRegion == Region() && !IsChangingRegion();
}

bool CurrentField::HasPlace(const MyVector3& position) {
    return position.x != 0 || position.y != 0 || position.z != 0;
}
