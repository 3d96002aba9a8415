/*
 * Takes the field through a change of region in two steps. The start handler shuts off input,
 * raises isChangingRegion and fades the old objects out; the finish handler lowers the flag, lays
 * out the region that CurrentField names by then, and gives input back. SetActiveRegion and
 * ForceChange can also be called on their own. Delayed showing belongs to the arrival scope, which
 * is ended before a new showing is planned, so objects meant for an earlier target can't turn up
 * in a later one.
 */
#include "field/regions/change_region_logic.h"

#include "engine/tween/tween.h"
#include "experiments/new_year/drops/special_currency_controller.h"
#include "field/boxes/creature_pack_box_controller.h"
#include "field/boxes/store_boxes_controller.h"
#include "field/capsules/capsule_controller.h"
#include "field/capsules/capsule_spawn_controller.h"
#include "field/capsules/gold_bubble_indicator.h"
#include "field/capsules/indicator_progress.h"
#include "field/creatures/cat_controller.h"
#include "field/geometry/cats_life_zone.h"
#include "field/items/create_game_items_logic.h"
#include "field/items/current_field.h"
#include "field/loop/game_controller.h"
#include "field/mutagen/mutagen_controller.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/main_screen/region_buttons_controller.h"
#include "ui/popups/popup_system.h"

namespace {

constexpr float fadeSeconds = 0.4f;
constexpr float capsuleFadeSeconds = 0.5f;
// From the end of a change to the objects' coming, and from there to the buttons' waking.
constexpr float stepSeconds = 0.1f;

// Where evolution first forks.
constexpr int forkRegion = 2;

MainGameWindow& Window() {
    return GuiController::Instance()->MainGameWindow();
}

// False without a controller or an active lesson. The asteroid minigame doesn't count as a hold,
// so a change finished during it still unblocks the canvas.
bool DoesLessonHoldScreen() {
    return TutorialController::Instance() && TutorialController::IsTutorialActive() &&
           TutorialController::GetActiveTypeTutorialScenario() != TypeTutorialScenario::AsteroidMinigame;
}

void ClearBadge(int idRegion) {
    RegionButton& button = *Window().GetRegionButtonsController().GetRegionButtons().at(idRegion);
    button.SetIsRegionFull(false);
    button.SetIsNewRegion(false);
    button.SetAttentionCounter(0);
}

// A box whose stored position is no place on the current field gets a random free one, written
// through the shared pointer into the item itself. That has to happen before the controller
// receives the box.
template <class Box, class Controller>
void ShowBoxes(const std::vector<std::shared_ptr<Box>>& boxes, Controller& controller) {
    for (const std::shared_ptr<Box>& box : boxes) {
        if (!CurrentField::HasPlace(box->Position))
            box->Position = CatsLifeZone::GetRandomFreeGridPosition(EntityOrder::StoreBox);
        controller.SendStoreBoxesController(*box);
    }
}

Vec3 FirstPlaceOf(const CreatureItem& creature) {
    if (CreaturesDB::IsLastCreature(creature.Id))
        return CatsLifeZone::GetPosition3D(CatsLifeZone::GetCenterOfZone(), EntityOrder::Cat);
    return CatsLifeZone::GetRandomPosition3D(EntityOrder::Cat);
}

} // namespace

ChangeRegionLogic::ChangeRegionLogic(Ref<CatController> catController, Ref<CapsuleController> capsuleController,
                                     Ref<StoreBoxesController> storeBoxesController,
                                     Ref<CreateGameItemsLogic> createGameItemsLogic,
                                     Ref<CreaturePackBoxController> creaturePackBoxController,
                                     Callback<> onFinishChangeRegionAction)
    : catController(catController), capsuleController(capsuleController), storeBoxesController(storeBoxesController),
      createGameItemsLogic(createGameItemsLogic), creaturePackBoxController(creaturePackBoxController),
      onFinishChangeRegionAction(std::move(onFinishChangeRegionAction)) {}

void ChangeRegionLogic::StartChangeRegionHandler(int idRegion) {
    Window().SetCanClickOnRegionButtons(false);
    GuiController::Instance()->SetBlockOfMainCanvas(true, false);
    // Raised before CheckIndicators, which keeps the bubble progress hidden while the flag is up.
    isChangingRegion = true;
    HideObjects(true);
    CheckIndicators(idRegion);
}

void ChangeRegionLogic::CompliteProcessOfChangingRegion() {
    // Lowered before SetActiveRegion, whose CheckIndicators would otherwise leave the bubble
    // progress hidden in the new region.
    isChangingRegion = false;
    const int region = CurrentField::Region();
    SetActiveRegion(region, false);
    Window().RefreshRegionButtons();
    if (region == forkRegion) {
        // The fork region can be entered again and again, so the old subscription is dropped
        // before the new one is made. The direct call below covers a screen that is clear already,
        // where no popup change may follow to trigger the check.
        Event<>& popupsChanged = PopupSystem::Instance().OnAmountActivePopupsChangingEvent;
        popupsChanged.Remove(this);
        popupsChanged.Add(this, &ChangeRegionLogic::CheckBranchChoice);
        CheckBranchChoice();
    }
    // During a lesson the block set by the start handler stays on after the change.
    if (!DoesLessonHoldScreen())
        GuiController::Instance()->SetBlockOfMainCanvas(false, true);
    onFinishChangeRegionAction();
    if (region != 0)
        ClearBadge(region);
}

// The narrator speaks of the fork once the region has been presented and the screen is clear.
void ChangeRegionLogic::CheckBranchChoice() {
    PopupController& popups = PopupSystem::Instance();
    // While either condition fails the subscription stays, and the next popup change tries again.
    // Once both hold it is removed, with or without a narrator, until the region is next entered.
    if (popups.GetAmountActivePopups() > 0 || !CurrentField::Planet().PlanetProgressData().IsRegionShowed(forkRegion))
        return;
    popups.OnAmountActivePopupsChangingEvent.Remove(this);
    if (const Ref<NarrativeTutorialController> narrator = NarrativeTutorialController::Instance())
        narrator->ShowStep(NarrativeStep::BranchChoice);
}

// Except on start, the objects come after 0.1 s and the buttons wake after 0.2 s. The two timers
// have different owners: arrival for the objects, this object for the buttons.
void ChangeRegionLogic::SetActiveRegion(int idRegion, bool onStart) {
    CheckIndicators(idRegion);
    arrival.End();
    if (onStart)
        Arrive(idRegion);
    else
        Tween::Call(&arrival, stepSeconds, [this, idRegion] { Arrive(idRegion); });
    // The buttons wake even if a forced change calls the arrival off.
    const auto wakeButtons = [this] { Window().SetCanClickOnRegionButtons(!isChangingRegion); };
    // The flag is read when the timer fires, not when it is set, so a change begun within those
    // 0.2 s keeps the buttons off.
    if (onStart)
        wakeButtons();
    else
        Tween::Call(this, 2 * stepSeconds, wakeButtons);
}

void ChangeRegionLogic::Arrive(int idRegion) {
    ShowObjects(idRegion);
    GameController::Instance()->StartShowLightings();
}

// Unlike SetActiveRegion, this neither wakes the buttons nor starts the lightings, and it leaves
// isChangingRegion as it was. HideObjects has ended the arrival scope by the time the new step is
// added to it.
void ChangeRegionLogic::ForceChange(int idRegion) {
    HideObjects(false);
    CheckIndicators(idRegion);
    Tween::Call(&arrival, stepSeconds, [this, idRegion] { ShowObjects(idRegion); });
}

void ChangeRegionLogic::HideObjects(bool withFade) {
    // A showing still pending would otherwise put objects on the field just cleared.
    arrival.End();
    const float seconds = withFade ? fadeSeconds : 0;
    catController->HideAllCat(seconds);
    storeBoxesController->HideStoreBox(seconds);
    creaturePackBoxController->HideStoreBox(seconds);
    MutagenController::HideMutagen();
    capsuleController->HideCapsules(withFade ? capsuleFadeSeconds : 0);
    GameController::Instance()->SpecialCurrencyController()->HideCurrencyObjects(withFade ? capsuleFadeSeconds : 0);
}

void ChangeRegionLogic::ShowObjects(int idRegion) {
    ShowCreatureAtRegion(idRegion);
    ShowStoreBoxAtRegion(idRegion);
    ShowCreaturePackBoxAtRegion(idRegion);
    createGameItemsLogic->LoadCreatedCapsulesAtRegion(idRegion);
    // Mutagen is shown in region 0 alone, while HideObjects hides it whichever region is being
    // left.
    if (idRegion == 0)
        MutagenController::ShowMutagen();
    GameController::Instance()->SpecialCurrencyController()->LoadCreatedObjectsAtRegion(idRegion);
}

void ChangeRegionLogic::CheckIndicators(int idRegion) {
    // The timer is switched off and on again, so that it takes the picture of a new planet.
    Window().GetCapsuleProgress()->SetActive(false);
    Window().GetCapsuleProgress()->SetActive(idRegion == 0);

    const int planetIndex = PlayerData::DataPlanets().GetIndexOfCurrentPlanet();
    const bool hasBubbles = CapsuleSpawnController::HasBubbles(planetIndex, idRegion);
    // During a change the progress stays off even if the region has bubbles, yet its indicator is
    // refreshed below. The call made after the change has finished turns it on.
    Window().GetEggProgress()->SetActive(hasBubbles && !isChangingRegion);
    if (hasBubbles)
        GameController::Instance()->RefreshBubbleIndicator(planetIndex, idRegion);
}

void ChangeRegionLogic::ShowCreatureAtRegion(int idRegion) {
    for (const auto& creature : CurrentField::Planet().PlanetResourceData().GetCreaturesInRegion(idRegion)) {
        // The place is settled before the creature is shown and is kept in the item. The last
        // creature gets the centre of the zone, any other a random point.
        if (!CurrentField::HasPlace(creature->Position))
            creature->Position = FirstPlaceOf(*creature);
        catController->ShowCreature(creature, false, false);
    }
}

void ChangeRegionLogic::ShowStoreBoxAtRegion(int idRegion) {
    ShowBoxes(CurrentField::Planet().PlanetResourceData().GetStoreBoxesInRegion(idRegion), *storeBoxesController);
}

void ChangeRegionLogic::ShowCreaturePackBoxAtRegion(int idRegion) {
    ShowBoxes(CurrentField::Planet().PlanetResourceData().GetCreaturePackBoxesInRegion(idRegion),
              *creaturePackBoxController);
}
