/*
 * Answers questions about how full the regions are, how far the player has come and which
 * double-coins timer applies. PlanetAt turns an index into a planet, and the counting methods add
 * the creatures and boxes on its field to the capsules, which for later regions are kept apart
 * from the field. Nothing is stored here: each call reads the player's data and the tables afresh.
 */
#include "game_data/game_helper.h"

#include "field/currency_change_controller.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/clock/time_controller.h"
#include "player_data/constants.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

namespace {

PlanetItemWrapper& PlanetAt(int index) {
    return index == -1 ? *PlayerData::DataPlanets().GetCurrentPlanet()
                       : *PlayerData::DataPlanets().GetPlanetByIndex(index);
}

// Covers everything in a region except its capsules, which the callers add from the source that
// suits them.
int CountCreaturesAndBoxes(PlanetItemWrapper& planet, int idRegion) {
    const PlanetResourceDataWrapper& field = planet.PlanetResourceData();
    return field.GetNumberOfCreaturesByRegion(idRegion) + field.GetCountStoreBoxesByRegion(idRegion) +
           field.GetCountCreaturesPackBoxesByRegion(idRegion);
}

// The later regions' capsules are counted on the current planet, whichever planet is asked about.
int CountRegionCapsules(int idRegion) {
    return PlanetAt(-1).PlanetCapsuleData().GetCountCapsules(idRegion);
}

} // namespace

int GameHelper::GetCountGameItemsByRegion(int idRegion, int indexPlanet) {
    PlanetItemWrapper& planet = PlanetAt(indexPlanet);
    const int others = CountCreaturesAndBoxes(planet, idRegion);
    // The first region's capsules belong to the field of the planet asked about; a negative region
    // gets no capsules at all.
    if (idRegion == 0)
        return others + planet.PlanetResourceData().GetCountCapsules();
    return idRegion > 0 ? others + CountRegionCapsules(idRegion) : others;
}

bool GameHelper::IsRegionFull(int idRegion, int indexPlanet) {
    // Reaching the limit already counts as full, and so does exceeding it.
    return GetCountGameItemsByRegion(idRegion, indexPlanet) >= Constants::MaxNumberOfObjectsInRegion;
}

int GameHelper::GetCountGameItemsAtRegion(int regionIndex) {
    // A region that is still closed counts as empty, whatever its data holds.
    if (!PlanetAt(0).PlanetProgressData().IsRegionOpened(regionIndex))
        return 0;
    return CountRegionCapsules(regionIndex) + CountCreaturesAndBoxes(PlanetAt(0), regionIndex);
}

bool GameHelper::IsSecondRegionFull(int numberOfBubbles) {
    // The caller supplies the bubbles; index 1 is the second region, as regions count from 0.
    return numberOfBubbles + CountCreaturesAndBoxes(PlanetAt(0), 1) >= Constants::MaxNumberOfObjectsInRegion;
}

int GameHelper::GetMaxCreatureId() {
    return CreaturesDB::GetMaxCreature(PlanetAt(-1).PlanetProgressData().ActualRace());
}

float GameHelper::GetFakeAmountProgressOpenedCat() {
    const auto opened = static_cast<float>(PlanetAt(-1).PlanetProgressData().GetNumberOpenedCreatures());
    const auto all = static_cast<float>(CreaturesDB::GetCountCreaturesInUniverse());
    // The first quarter of a sine wave: with half of the creatures opened it gives sin(pi / 4),
    // about 0.71. The clamp keeps the result from falling again past the full count.
    return std::sin(Clamp01(opened / all) * std::numbers::pi_v<float> / 2);
}

bool GameHelper::IsOnEventRewardPlanet() {
    return PlanetsDB::Current().GetPlanetByID(PlayerData::DataPlanets().GetIdCurrentPlanet()).IsEventRewardPlanet;
}

bool GameHelper::DoesPlanetUseRemoteBundles(int planetId) {
    return PlanetsDB::Current().GetPlanetByID(planetId).UseRemoteAssets;
}

std::shared_ptr<TimerObject> GameHelper::Get2xTimer() {
    const int shown = static_cast<int>(CurrencyChangeController::Currency());
    for (const std::shared_ptr<TimerObject>& timer : TimeController::Instance().GetAllTimers()) {
        // A timer without properties counts as one for currency 0.
        const int currency = timer->TimerProperties.empty() ? 0 : timer->TimerProperties.front();
        if (timer->TypeTimer == TypeTimer::DoubleCoinsTimer && currency == shown)
            return timer;
    }
    return nullptr;
}
