/*
 * Draws chests of creatures, keeps the latest in `waiting` and gives its creatures out when it
 * opens. New chests go through Fill, which pays out an earlier one, stores the contents and marks
 * the planet's save. OpenChest empties `waiting`, clears the mark, places the creatures and saves.
 * RecoverForgottenChest fills `waiting` again from the mark alone, which OnUpdate tries whenever
 * the screen is clear.
 */
#include "store/chests/creature_chest_controller.h"

#include "engine/scene/binder.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/creatures/cat.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "store/chests/creatures_chest.h"
#include "store/rewards/creature_prize.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(CreatureChestController);

namespace {

PlanetItemWrapper& CurrentPlanet() {
    return *PlayerData::DataPlanets().GetCurrentPlanet();
}

// The save keeps only that a chest is owed, so it is drawn afresh, as the kind that this player's store sells.
std::vector<int> DrawOwedChest() {
    const auto draw = RemoteUpgradeBalanceHelper::IsExperimentActive() ? CreaturePrize::DrawStoreChest
                                                                       : CreaturePrize::DrawFieldChest;
    return draw(CreatureChestController::usualCount, CreatureChestController::BestCreature());
}

} // namespace

// With 12 creatures opened and a highest id of 30 this is 11; with all 31 opened it is 29, one
// below the top.
int CreatureChestController::BestCreature() {
    return std::min(CurrentPlanet().PlanetProgressData().GetNumberOpenedCreatures(), GameHelper::GetMaxCreatureId()) -
           1;
}

std::optional<int> CreatureChestController::FullRegionFor(bool isStoreKind) {
    // The ids that the draws of that kind can give, from the lowest to the highest.
    const int best = BestCreature();
    // For a best creature of 12 the store's kind covers 4 to 12 and the field's kind 0 to 10.
    // These bounds repeat what the draws do, so they have to change together with them.
    const int lowest = isStoreKind ? std::max(best - 8, 0) : 0;
    const int highest = isStoreKind ? best : best - (best <= 3 ? 1 : 2);
    // A best creature of 0 makes the field's highest -1; the max still has id 0 checked.
    for (int id = lowest; id <= std::max(highest, lowest); ++id) {
        const int idRegion = CreaturesDB::GetCreatureInfo(id).IdRegion;
        if (GameHelper::IsRegionFull(idRegion))
            return idRegion;
    }
    return std::nullopt;
}

void CreatureChestController::Fields(Binder& b) {
    b("chest", chest);
}

void CreatureChestController::OnCreate() {
    instance = this;
    chest->ChestOpenedEvent.Add(this, &CreatureChestController::OpenChest);
}

void CreatureChestController::OnUpdate() {
    const bool isScreenClear = PopupSystem::Instance().GetAmountActivePopups() == 0 && CreaturePrize::IsPlanetOnShow();
    if (isScreenClear && RecoverForgottenChest())
        chest->Show();
}

bool CreatureChestController::RecoverForgottenChest() {
    // A chest that waits has set the same mark, so without the first test it would be drawn again
    // and its contents replaced.
    if (waiting || !CurrentPlanet().PlanetResourceData().HasBoughtChest())
        return false;
    waiting = {CurrentPlanet().GetIdPlanet(), DrawOwedChest(), false};
    return true;
}

void CreatureChestController::CreateChest(int creatureCount, bool isView) {
    Fill(CreaturePrize::DrawFieldChest(creatureCount, BestCreature()), false);
    // A chest on show pays out through its opened event; without one nothing else would call
    // OpenChest here.
    if (isView && CreaturePrize::IsPlanetOnShow())
        chest->Show();
    else
        OpenChest();
}

void CreatureChestController::CreateCreaturesExperiment(int creatureCount) {
    Fill(CreaturePrize::DrawStoreChest(creatureCount, BestCreature()), true);
}

void CreatureChestController::CreateVACreaturesExperiment(int creatureCount) {
    Fill(CreaturePrize::DrawFieldChest(creatureCount, BestCreature()), true);
}

std::vector<int> CreatureChestController::GetCreaturesExperiment() const {
    return waiting ? waiting->creatures : std::vector<int>();
}

void CreatureChestController::Fill(std::vector<int> creatures, bool isLightChest) {
    // There is room for one owed chest, so any earlier one is paid out first.
    OpenChest();
    // The call above pays a chest held in memory, this one a chest known only from the current
    // planet's mark. Setting the mark again below would otherwise merge two owed chests into one.
    if (RecoverForgottenChest())
        OpenChest();
    waiting = {CurrentPlanet().GetIdPlanet(), std::move(creatures), isLightChest};
    CurrentPlanet().PlanetResourceData().SetBoughtChest(true);
}

void CreatureChestController::OpenChest() {
    if (!waiting)
        return;
    // Emptied before anything is given, so a repeated call finds nothing and no creature is placed
    // twice.
    const Contents contents = *std::exchange(waiting, std::nullopt);
    chest->HideStoreBox();
    // Uses the planet that the chest was made for, as the player may have moved on since. The mark
    // is cleared and the creatures placed before the one save at the end, so it holds both.
    PlayerData::DataPlanets().GetPlanet(contents.idPlanet)->PlanetResourceData().SetBoughtChest(false);
    for (const int idCreature : contents.creatures)
        CreaturePrize::Give(idCreature, contents.idPlanet, contents.isLightChest);
    PlayerData::Save();
}
