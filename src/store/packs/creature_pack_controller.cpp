/*
 * Delivers bought creature packs box by box, and decides when the next pack may be sold. The save
 * holds the creature's id, the boxes still owed and the number of packs activated so far.
 * ActivatePack writes all three, and OnFixedUpdate works the boxes off while the home planet has
 * room. The level picks the threshold for the next sale.
 */
#include "store/packs/creature_pack_controller.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "field/loop/game_controller.h"
#include "game_data/game_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"

#include <fmt/core.h>

REGISTER_COMPONENT(CreaturePackController);

namespace {

constexpr int homePlanet = 0;
constexpr int firstRegion = 0;

} // namespace

void CreaturePackController::Fields(Binder& b) {
    b("packProgress", packProgress)("packFill", packFill)("packCountText", packCountText);
}

void CreaturePackController::Init() {
    instance = this;
    UpdatePackProgress();
}

// Boxes that are still owed stay owed, should a late purchase arrive during a delivery.
void CreaturePackController::ActivatePack(int type) {
    PlayerProgressDataWrapper& progress = PlayerData::DataProgress();
    // Has to come before the boxes are added, because IsPackActive reads their count. During a
    // delivery the higher id wins for everything still owed: with 40 boxes of creature 3 left, a
    // pack of creature 2 makes 168 boxes of creature 3.
    progress.SetInAppPackCreaturesID(IsPackActive() ? std::max(type, GetCreatureID()) : type);
    progress.SetInAppPackCreaturesLeft(std::max(GetCreaturesLeft(), 0) + boxesInPack);
    progress.SetInAppPackCreaturesLevel(progress.InAppPackCreaturesLevel() + 1);
    // A purchase may arrive with no main screen to redraw. The numbers are in the save by then,
    // and Init draws them later.
    if (instance)
        instance->UpdatePackProgress();
}

int CreaturePackController::GetCreatureID() {
    return PlayerData::DataProgress().InAppPackCreaturesID();
}

int CreaturePackController::GetCreaturesLeft() {
    return PlayerData::DataProgress().InAppPackCreaturesLeft();
}

bool CreaturePackController::IsNextPackOnSale(const Thresholds& thresholds) {
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    // At level 0 the usual threshold is 7, so the pack needs 8 opened creatures. At level 4 the
    // list has run out and nothing more is sold.
    const size_t level = PlayerData::DataProgress().InAppPackCreaturesLevel();
    return planets.GetNumberOfPlanets() == 1 && !IsPackActive() && level < thresholds.size() &&
           planets.GetPlanet(homePlanet)->PlanetProgressData().GetNumberOpenedCreatures() > thresholds[level];
}

bool CreaturePackController::IsCreaturePackAppearedInStore() {
    const std::vector<bool>& seen = PlayerData::DataStatistic().PlayerStatisticData().FirstSeenCreaturePackInStore;
    const size_t level = PlayerData::DataProgress().InAppPackCreaturesLevel();
    // The list of seen packs may be shorter than the level, and a pack beyond its end counts as
    // not seen.
    return IsNextPackOnSale(usualThresholds) && (level >= seen.size() || !seen[level]);
}

void CreaturePackController::OnFixedUpdate() {
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    // The bar shows only in the first region, but the delivery goes on in the planet's other
    // regions too. At most one box drops in each fixed step.
    const bool isDelivering = IsPackActive() && planets.GetIdCurrentPlanet() == homePlanet;
    packProgress->SetActive(isDelivering && planets.GetCurrentPlanet()->GetIdCurrentRegion() == firstRegion);
    // After a cloud restore the field stands still until the refund is taken.
    if (isDelivering && PlayerData::DataResources().AreResourcesRestored() && !GameHelper::IsRegionFull(firstRegion))
        CreateCreature();
}

void CreaturePackController::CreateCreature() {
    GameController::Instance()->CreateCreaturePackBox(GetCreatureID());
    PlayerData::DataProgress().SetInAppPackCreaturesLeft(GetCreaturesLeft() - 1);
    UpdatePackProgress();
}

void CreaturePackController::UpdatePackProgress() {
    // The cast keeps this from being an integer division, which would give 0 for any count below
    // 128.
    packFill->SetFillAmount(static_cast<float>(GetCreaturesLeft()) / boxesInPack);
    packCountText->SetText(fmt::format("{}/{}", GetCreaturesLeft(), boxesInPack));
}
