/*
 * Counts down the upgrade's interval on the clock's updates and, when it has run out, opens one
 * capsule of region 0. StartBurstBubbble chooses the way: with that region out of view the
 * creature is made in the save at once, otherwise a pin is animated and FinishBurst opens the
 * capsule through its controller. While capsuleForBurst is set a burst is under way and no second
 * one starts. PutPinAway ends a burst, whether it is finished or cut short by a change of region
 * or planet or by the capsule leaving the field.
 */
#include "field/capsules/auto_burst_bubble_controller.h"

#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "field/boxes/creature_pack_box_controller.h"
#include "field/boxes/store_boxes_controller.h"
#include "field/capsules/capsule_controller.h"
#include "field/creatures/cat_controller.h"
#include "field/items/create_game_items_logic.h"
#include "field/items/current_field.h"
#include "field/loop/game_controller.h"
#include "field/widgets/button_looks.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "ui/effects/progress_bar.h"
#include "ui/main_screen/gui_controller.h"

REGISTER_COMPONENT(AutoBurstBubbleController);

namespace {

// The pin takes aim, draws back and stabs.
constexpr float aimSeconds = 0.2f;
constexpr float strokeSeconds = 0.4f;
constexpr float drawnBackScale = 0.5f;

// Looked up anew on each call, so that after a change of planet the answer comes from the new
// planet's upgrades.
ImprovementDataItemWrapper& Upgrade() {
    PlanetImprovementsDataWrapper& upgrades = CurrentField::Planet().PlanetProgressData().PlanetImprovementsData();
    return *upgrades.GetImprovementData(TypeImprovement::AutoBurstBubble);
}

void CountBurst() {
    ++PlayerData::DataStatistic().PlayerStatisticData().ValueOfAutoBurstBubbles;
}

} // namespace

// Defined here because the header only declares CreateGameItemsLogic, and a unique_ptr needs the
// whole type to destroy it.
AutoBurstBubbleController::AutoBurstBubbleController() = default;
AutoBurstBubbleController::~AutoBurstBubbleController() = default;

void AutoBurstBubbleController::Fields(Binder& b) {
    b("catController", catController)("capsuleController", capsuleController);
    b("storeBoxesController", storeBoxesController)("creaturePackBoxController", creaturePackBoxController);
    b("autoBurstBubbleButton", autoBurstBubbleButton)("autoBurstBubbleFillStatus", autoBurstBubbleFillStatus);
    b("pinObject", pinObject)("offset", offset).Action("Switch", this, &AutoBurstBubbleController::Switch);
}

void AutoBurstBubbleController::OnStart() {
    // Set before OnPlanetChanged is called below, whose Refresh does nothing without it.
    instance = this;
    createGameItemsLogic = std::make_unique<CreateGameItemsLogic>(catController, capsuleController,
                                                                  storeBoxesController, creaturePackBoxController);
    GuiController::Instance()->StartChangeRegionEvent.Add(this, &AutoBurstBubbleController::OnRegionChanging);
    TimeController::Instance().OnUpdateEvent.Add(this, &AutoBurstBubbleController::TimerTillBurstBubble);
    PlayerData::DataPlanets().OnPlanetChanged.Add(this, &AutoBurstBubbleController::OnPlanetChanged);
    // The planet that is current at the start raises no change, so its timer and button are set up
    // by hand.
    OnPlanetChanged();
}

void AutoBurstBubbleController::OnPlanetChanged() {
    PutPinAway();
    ReloadTimer();
    Refresh();
}

void AutoBurstBubbleController::Refresh() {
    if (!instance)
        return;
    instance->autoBurstBubbleButton->node->SetActive(Upgrade().IsBoughtForUsing());
    instance->autoBurstBubbleButton->Switch(Upgrade().IsActive());
}

void AutoBurstBubbleController::Switch() {
    Upgrade().SetIsActive(!Upgrade().IsActive());
    Refresh();
}

void AutoBurstBubbleController::ReloadTimer() {
    timer = fullTimer = Upgrade().TableValue().value_or(0);
    autoBurstBubbleFillStatus->SetFill(0);
}

void AutoBurstBubbleController::TimerTillBurstBubble() {
    // The sequence is tied to the capsule's stay and does not finish once that is over. Without
    // this capsuleForBurst would stay set and bar all later bursts.
    if (capsuleForBurst && !capsuleStay)
        PutPinAway();
    // The button's visibility serves as the last known answer, so Refresh runs here only when that
    // has changed.
    if (Upgrade().IsBoughtForUsing() != autoBurstBubbleButton->node->IsActive())
        Refresh();
    if (GameController::Instance()->IsGamePaused() || !Upgrade().IsBoughtForUsing() || !Upgrade().IsActive())
        return;
    // Without a row in the upgrade table there is no interval to count down, and nothing is burst until one comes.
    if (fullTimer <= 0)
        ReloadTimer();
    if (fullTimer <= 0)
        return;
    timer -= Time::Delta();
    // With an interval of 20 seconds and 5 left the bar is filled to 0.75. From 0 down it stays
    // full.
    autoBurstBubbleFillStatus->SetFill(timer > 0 ? 1 - timer / fullTimer : 1);
    // When no burst can start the timer is not reloaded, so the attempt is repeated on each update
    // and the next capsule to be ready is burst without a new wait.
    if (timer <= 0 && StartBurstBubbble())
        ReloadTimer();
}

bool AutoBurstBubbleController::StartBurstBubbble() {
    PlanetResourceDataWrapper& saved = CurrentField::Planet().PlanetResourceData();
    if (capsuleForBurst || saved.GetCountCapsules() == 0)
        return false;
    if (!CurrentField::Shows(0)) {
        const CapsuleItem capsule = saved.GetRandomCapsuleItem();
        BurstInSave(capsule.Index, capsule.Position);
        return true;
    }
    // While a new planet's pictures load, the field still holds the capsules of the one that was left.
    const Ref<Capsule> capsule = capsuleController->GetRandomCapsule();
    // There is no capsule to take while all those shown are blocked, as when they are still
    // falling. An Index of 0 means that the save has no such capsule.
    if (!capsule || saved.GetCapsule(capsule->Index(), false).Index == 0)
        return false;
    StartBurstProcess(*capsule);
    return true;
}

void AutoBurstBubbleController::BurstInSave(int indexCapsule, Vec3 position) {
    createGameItemsLogic->CreateCatFromCapsuleAtRegion(&CurrentField::Planet(), 0, indexCapsule, position);
    CountBurst();
}

void AutoBurstBubbleController::StartBurstProcess(Capsule& capsule) {
    // Keeps the player from opening the capsule while the pin takes aim, and GetRandomCapsule from
    // picking it.
    capsule.Block();
    capsuleForBurst = &capsule;
    capsuleStay = capsule.Stay();
    pinObject->SetWorldPosition(capsule.node->WorldPosition() + offset);
    pinObject->SetActive(true);
    // The capsule opens one second after the pin appears: 0.2 of aiming, 0.4 of shrinking to half
    // size and 0.4 of growing back.
    burstSequence = Tween::Sequence(capsuleStay)
                        .AppendInterval(aimSeconds)
                        .Append(Tween::Scale(pinObject, drawnBackScale, strokeSeconds).Eased(Ease::Linear))
                        .Append(Tween::Scale(pinObject, 1, strokeSeconds).Eased(Ease::Linear))
                        .OnComplete(this, &AutoBurstBubbleController::FinishBurst);
}

void AutoBurstBubbleController::FinishBurst() {
    // Copied first, as PutPinAway clears the field. The pin is put away before the opening, so
    // whatever the opening sets off finds no burst under way.
    const Ref<Capsule> capsule = capsuleForBurst;
    PutPinAway();
    capsuleController->OpenCapsule(*capsule);
    CountBurst();
}

// A burst that the change cuts short still gives its creature. The capsule's object fades with the others.
void AutoBurstBubbleController::OnRegionChanging() {
    const Ref<Capsule> capsule = capsuleForBurst;
    PutPinAway();
    if (capsule)
        BurstInSave(capsule->Index(), Vec3(capsule->node->Position(), 0));
}

// Also called when no burst is under way. The scale is put back because a burst cut short can
// leave the pin at anything from 0.5 to 1, and the next one starts from what it finds.
void AutoBurstBubbleController::PutPinAway() {
    burstSequence.Kill();
    capsuleForBurst = nullptr;
    pinObject->SetActive(false);
    pinObject->SetScale(1);
}
