/*
 * Works out how long a capsule takes, grants those missed during an absence and keeps the bubbles
 * of the later regions charged. The first region runs on time alone: CapsuleTime turns the
 * upgrade's level into seconds, and CreateMissedCapsules divides the absence by it. The later
 * regions depend on an improvement for each region; their state lives in the planet's capsule
 * data, and the shown region's part of it is pushed to the indicator. SetCreateGameItemsLogic has
 * to run before CreateMissedCapsules, which uses the logic unchecked.
 */
#include "field/capsules/capsule_spawn_controller.h"

#include "engine/scene/binder.h"
#include "experiments/monetization/featuring_helper.h"
#include "field/capsules/gold_bubble_indicator.h"
#include "field/items/create_game_items_logic.h"
#include "field/items/current_field.h"
#include "game_data/game_helper.h"
#include "game_data/tables/improvements_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"

REGISTER_COMPONENT(CapsuleSpawnController);

namespace {

constexpr int mostItemsInRegion = 16;
// The upgrade counts in tenths of the planet's own capsule time.
constexpr float tenths = 10;

} // namespace

bool CapsuleSpawnController::HasBubbles(int planetIndex, int regionIndex) {
    if (regionIndex < firstBubbleRegion || regionIndex > lastBubbleRegion)
        return false;
    // Relies on the improvements of these regions standing in a row in TypeImprovement: region 1
    // gives CapsuleRegion2, and region 3 the value two after it.
    const auto type = static_cast<TypeImprovement>(static_cast<int>(TypeImprovement::CapsuleRegion2) + regionIndex -
                                                   firstBubbleRegion);
    PlanetProgressDataWrapper& progress = PlayerData::DataPlanets().GetPlanetByIndex(planetIndex)->PlanetProgressData();
    return progress.PlanetImprovementsData().GetImprovementData(type)->IsBoughtForUsing();
}

int CapsuleSpawnController::CapsuleTimeLevel() {
    PlanetImprovementsDataWrapper& upgrades = CurrentField::Planet().PlanetProgressData().PlanetImprovementsData();
    return upgrades.GetImprovementData(TypeImprovement::CreatingCapsuleTime)->Level();
}

float CapsuleSpawnController::CapsuleTime(int level) {
    constexpr TypeImprovement type = TypeImprovement::CreatingCapsuleTime;
    // Levels outside the table are pulled in, so a caller may ask for the level below the current
    // one even at 0.
    level = std::max(0, std::min(level, ImprovementsDB::GetMaxLevel(type)));
    const ImprovementLevelInfo* info = ImprovementsDB::GetImprovementLevelInfo(type, level);
    // Without the experiment each level takes off a tenth: level 3 leaves 7 tenths, so 60 seconds
    // become 42. In the experiment the table holds the tenths.
    const float share = info && FeaturingHelper::IsExperimentActive() ? info->Value : tenths - level;
    return PlanetsDB::Current().GetPlanetByID(CurrentField::Planet().GetIdPlanet()).BubbleRechargeDuration * share /
           tenths;
}

void CapsuleSpawnController::SetCreateGameItemsLogic(Ref<CreateGameItemsLogic> logic) {
    createGameItemsLogic = logic;
    // The indicator clears this static event when it is destroyed, so the subscription lasts no
    // longer than that.
    GoldBubbleIndicator::OnClickedActive.Add(logic, &CreateGameItemsLogic::CreateNewCapsuleAtRegion);
}

void CapsuleSpawnController::CreateMissedCapsules(double timeOfAbsenceInSec) {
    if (createGameItemsLogic->CanCreateCapsule()) {
        const int room = mostItemsInRegion - GameHelper::GetCountGameItemsByRegion(0);
        // With 100 seconds away and 30 for each capsule, 3 are due, or 2 if only 2 places are
        // left. A region over the limit makes the room negative, and the loop then does nothing.
        const int missed = std::min(ToInt(timeOfAbsenceInSec / CapsuleTime()), room);
        for (int made = 0; made < missed; ++made)
            createGameItemsLogic->CreateNewCapsule();
    }
    // Done even when nothing could be made, so the rest of the absence is given up.
    CurrentField::Planet().PlanetProgressData().SetLastIssuedBubbleFirstWorldTime(
        TimeController::Instance().GetCurrentInterpolatedTime());
}

void CapsuleSpawnController::CheckBubblesInRegions() {
    for (int planet = 0; planet < PlayerData::DataPlanets().GetNumberOfPlanets(); ++planet) {
        for (int region = firstBubbleRegion; region <= lastBubbleRegion; ++region)
            CheckBubblesInRegion(planet, region);
    }
}

void CapsuleSpawnController::CheckBubblesInRegion(int planetIndex, int regionIndex) {
    PlanetItemWrapper& planet = *PlayerData::DataPlanets().GetPlanetByIndex(planetIndex);
    if (!HasBubbles(planetIndex, regionIndex) || !planet.PlanetProgressData().IsRegionOpened(regionIndex))
        return;
    if (!planet.PlanetCapsuleData().IsBubblingActive(regionIndex))
        planet.PlanetCapsuleData().RechargeBubbles(planetIndex, regionIndex);
    // The planet is recognised by its address, not by its id. Other regions recharge without
    // touching the indicator, which shows one at a time.
    if (&planet == &CurrentField::Planet() && regionIndex == planet.GetIdCurrentRegion())
        RefreshIndicator(planetIndex, regionIndex);
}

void CapsuleSpawnController::RefreshIndicator(int planetIndex, int regionIndex) {
    const PlanetCapsulesDataWrapper& bubbles =
        PlayerData::DataPlanets().GetPlanetByIndex(planetIndex)->PlanetCapsuleData();
    GuiController::Instance()->MainGameWindow().GetEggProgress()->SetValues(
        bubbles.GetRechargeTimestamp(regionIndex), bubbles.GetRechargeTime(regionIndex),
        bubbles.GetBubblesLeft(regionIndex), bubbles.GetBubblesMax(regionIndex));
}
