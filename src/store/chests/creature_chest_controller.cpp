#include "store/chests/creature_chest_controller.h"

#include "engine/scene/binder.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/creatures/cat.h"
#include "game_data/game_helper.h"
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

// No chest holds the planet's top creature.
int BestCreature() {
    return std::min(CurrentPlanet().PlanetProgressData().GetNumberOpenedCreatures(), GameHelper::GetMaxCreatureId()) -
           1;
}

// The save keeps only that a chest is owed, so it is drawn afresh, as the kind that this player's store sells.
std::vector<int> DrawOwedChest() {
    const auto draw = RemoteUpgradeBalanceHelper::IsExperimentActive() ? CreaturePrize::DrawStoreChest
                                                                       : CreaturePrize::DrawFieldChest;
    return draw(CreatureChestController::usualCount, BestCreature());
}

} // namespace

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
    if (waiting || !CurrentPlanet().PlanetResourceData().HasBoughtChest())
        return false;
    waiting = {CurrentPlanet().GetIdPlanet(), DrawOwedChest(), false};
    return true;
}

void CreatureChestController::CreateChest(int creatureCount, bool isView) {
    Fill(CreaturePrize::DrawFieldChest(creatureCount, BestCreature()), false);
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
    if (RecoverForgottenChest())
        OpenChest();
    waiting = {CurrentPlanet().GetIdPlanet(), std::move(creatures), isLightChest};
    CurrentPlanet().PlanetResourceData().SetBoughtChest(true);
}

void CreatureChestController::OpenChest() {
    if (!waiting)
        return;
    const Contents contents = *std::exchange(waiting, std::nullopt);
    chest->HideStoreBox();
    PlayerData::DataPlanets().GetPlanet(contents.idPlanet)->PlanetResourceData().SetBoughtChest(false);
    for (const int idCreature : contents.creatures)
        CreaturePrize::Give(idCreature, contents.idPlanet, contents.isLightChest);
    PlayerData::Save();
}
