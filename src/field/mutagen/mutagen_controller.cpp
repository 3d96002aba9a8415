/*
 * Counts down to the next drop of mutagen and runs the coin shower of the creature that takes it.
 * TimerTillComplite runs the timer on each update and calls SendMutagen at zero; when the drop is
 * used, CreatureBecameMutant starts the shower, GiveCoin pays on each loop, and EndMutation clears
 * up. Two fields describe the mutant: mutantCatSaveData says which creature it is for the whole
 * shower, and mutantCatObject is its body while that is on the field. The static functions reach
 * the component through current, which OnCreate sets.
 */
#include "field/mutagen/mutagen_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "field/capsules/indicator_progress.h"
#include "field/creatures/cat.h"
#include "field/creatures/cat_money_generator_logic.h"
#include "field/loop/game_controller.h"
#include "field/mutagen/mutagen.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_COMPONENT(MutagenController);

namespace {

// Five seconds in all.
constexpr int coinsOfMutant = 50;
constexpr float secondsPerCoin = 0.1f;

} // namespace

void MutagenController::Fields(Binder& b) {
    b("mutagenObject", mutagenObject).Optional("mutagenProgress", mutagenProgress);
}

void MutagenController::OnCreate() {
    current = this;
    mutagenObject->MutagenWasUsedEvent.Add(this, &MutagenController::CreatureBecameMutant);
}

void MutagenController::OnStart() {
    // Comes first because it sets improvementData, which the update handler uses without a null
    // check.
    FollowCurrentPlanet();
    // FollowCurrentPlanet keeps the shorter of the planet's wait and the time left, and the time
    // left is still 0 here. Without this line the first drop would be due at once.
    SetTimerToNewValue();
    PlayerData::DataPlanets().OnPlanetChanged.Add(this, &MutagenController::FollowCurrentPlanet);
    TimeController::Instance().OnUpdateEvent.Add(this, &MutagenController::TimerTillComplite);
}

void MutagenController::FollowCurrentPlanet() {
    PlanetProgressDataWrapper& progress = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
    improvementData = progress.PlanetImprovementsData().GetImprovementData(TypeImprovement::Mutagen);
    // The wait goes on from planet to planet, but is never longer than this one's.
    const float left = timer;
    // With 40 seconds left, a planet whose wait is 30 cuts the timer to 30, while one whose wait
    // is 60 leaves it at 40.
    SetTimerToNewValue();
    timer = std::min(timer, left);
    Refresh();
}

void MutagenController::Refresh() {
    if (current && current->mutagenProgress && current->improvementData)
        current->mutagenProgress->SetActive(current->improvementData->IsBoughtForUsing());
}

void MutagenController::SetTimerToNewValue() {
    timer = fullTimer = improvementData->TableValue().value_or(0);
}

// The next update still applies the conditions in TimerTillComplite, so no drop comes while the
// game is paused or the upgrade is not in use.
void MutagenController::TestSetTimerToZero() {
    if (current)
        current->timer = 0;
}

void MutagenController::TimerTillComplite() {
    const Ref<GameController> game = GameController::Instance();
    // Without a row in the upgrade table there is no wait to count down, so nothing is sent.
    if ((game && game->IsGamePaused()) || !improvementData->IsBoughtForUsing() || !improvementData->IsActive() ||
        fullTimer <= 0)
        return;
    // Stopping at exactly 0 is what lets the comparison below work, and keeps the fill from
    // passing 1.
    timer = std::max(timer - Time::Delta(), 0.0f);
    // With 15 seconds left of 60 the indicator stands at 1 - 15 / 60 = 0.75.
    if (mutagenProgress)
        mutagenProgress->SetFillAmmount(1 - timer / fullTimer, fullTimer);
    // The timer stays at 0 until a creature takes the drop, so the IsActive check is what prevents
    // another send on each update.
    if (timer == 0 && !mutagenObject->IsActive())
        SendMutagen();
}

void MutagenController::SendMutagen() {
    if (!current)
        return;
    Log::Info("Send Mutagen");
    current->mutagenObject->SendMutagen(TypeMutagen::FastClicking);
}

void MutagenController::HideMutagen() {
    if (current)
        current->mutagenObject->HideMutagen(true);
}

void MutagenController::ShowMutagen() {
    // A drop waits while the player visits a planet that lacks the upgrade.
    if (current && current->improvementData && current->improvementData->IsBoughtForUsing())
        current->mutagenObject->ShowMutagen();
}

// Compares the saved item, not the Cat, so the mutant is known again when another Cat object shows
// it. The null check keeps a creature without an item from matching when there is no mutant.
bool MutagenController::ShowsMutant(const Cat& creature) const {
    return mutantCatSaveData && creature.GetSavesCreatureItem() == mutantCatSaveData;
}

void MutagenController::CreatureIsAppeared(Cat& creature) {
    if (!current || !current->ShowsMutant(creature))
        return;
    creature.StartMutagenEffect();
    current->mutantCatObject = &creature;
}

// Only the effect ends here. The shower goes on, and GiveCoin pays without a body.
void MutagenController::CreatureIsDisappeared(Cat& creature) {
    if (!current || !current->ShowsMutant(creature))
        return;
    creature.StopMutagenEffect();
    current->mutantCatObject = nullptr;
}

void MutagenController::SetNewCreature(std::shared_ptr<CreatureItem> creatureItem) {
    if (!current)
        return;
    current->mutantCatSaveData = std::move(creatureItem);
    current->mutantCatObject = nullptr;
}

void MutagenController::CreatureBecameMutant(Cat& creature) {
    // Must run before the fields are overwritten, or a mutant still showering would keep its
    // IsMutant flag.
    EndMutation();
    mutantCatSaveData = creature.GetSavesCreatureItem();
    mutantCatSaveData->IsMutant = true;
    idMutantPlanet = PlayerData::DataPlanets().GetIdCurrentPlanet();
    // Needs mutantCatSaveData to be set already, since ShowsMutant compares with it.
    CreatureIsAppeared(creature);
    SetTimerToNewValue();
    Tween::Sequence(&mutation)
        .AppendInterval(secondsPerCoin)
        .Loops(coinsOfMutant)
        .OnLoop(this, &MutagenController::GiveCoin)
        .OnComplete(this, &MutagenController::EndMutation);
}

// Off the field, one second's income of the creature is paid per loop to the planet where it
// mutated, even if the player has moved on. That branch dereferences mutantCatSaveData, so
// SetNewCreature must be given a real item during a shower.
void MutagenController::GiveCoin() {
    if (mutantCatObject)
        mutantCatObject->GiveCoinsFromThisCat();
    else
        CatMoneyGeneratorLogic::Pay(CreaturesDB::GetCreatureInfo(mutantCatSaveData->Id).CoinPerSecond, idMutantPlanet);
}

// Both fields are emptied as they are read, so a call without a mutant changes nothing.
void MutagenController::EndMutation() {
    mutation.End();
    if (const Ref<Cat> cat = std::exchange(mutantCatObject, nullptr))
        cat->StopMutagenEffect();
    if (const auto item = std::exchange(mutantCatSaveData, nullptr))
        item->IsMutant = false;
}
