/*
 * Switches the current currency when a planet opens or closes and then tells the listeners, who
 * already find the new value in Currency() because it is stored before the event is raised.
 */
#include "field/currency_change_controller.h"

#include "engine/core/run_statics.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

void CurrencyChangeController::HandleOpenedPlanet() {
    const int idPlanet = PlayerData::DataPlanets().GetIdCurrentPlanet();
    currency = PlanetsDB::Current().GetPlanetByID(idPlanet).PlanetCurrency;
    OnCurrencyChange.Raise(idPlanet);
}

void CurrencyChangeController::HandleClosedPlanet() {
    currency = TypeCoins::Default;
    OnCurrencyChange.Raise(0);
}

FORGOTTEN_WITH_THE_RUN(CurrencyChangeController::Reset);
