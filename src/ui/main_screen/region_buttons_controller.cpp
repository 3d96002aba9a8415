/*
 * Draws the row of region buttons from the current planet's progress and gives them their badges.
 * A button stores its reasons for attention separately (a new region, a full one, a count of
 * boxes), and each setter has RefreshAttention redraw the badge, so setting one does not wipe out
 * another. The controller walks the row and asks the planet's data afresh each time; a button's
 * place in the row is its region's id. The lock button draws its own progress apart from these.
 */
#include "ui/main_screen/region_buttons_controller.h"

#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/constants.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "ui/main_screen/ui_notification.h"

REGISTER_COMPONENT(RegionButton);
REGISTER_COMPONENT(LockRegionProgressButton);
REGISTER_COMPONENT(RegionButtonsController);

namespace {

constexpr float pulseSwell = 1.1f;
// Arriving here reveals the space map's button.
constexpr int spaceMapRegion = 2;

PlanetItemWrapper& CurrentPlanet() {
    return *PlayerData::DataPlanets().GetCurrentPlanet();
}

} // namespace

void RegionButton::Fields(Binder& b) {
    b("notification", notification)("on", on)("off", off)("picture", picture);
}

void RegionButton::SetActive(bool state) {
    on->SetActive(state);
    off->SetActive(!state);
}

void RegionButton::SetPicture(Sprite sprite) {
    picture->SetSprite(std::move(sprite));
}

void RegionButton::SetIsNewRegion(bool value) {
    needNewRegionAttention = value;
    RefreshAttention();
}

void RegionButton::SetIsRegionFull(bool value) {
    needOverflowAttention = value;
    RefreshAttention();
}

void RegionButton::SetAttentionCounter(int value) {
    attentionCounter = value;
    RefreshAttention();
}

void RegionButton::RefreshAttention() {
    notification->SetPriority(NeedNotification() ? PriorityNotification::Low : PriorityNotification::Off);
    // A count takes the place of the mark: 4 boxes show "4", and "!" is left for when there are
    // none.
    notification->SetText(attentionCounter > 0 ? std::to_string(attentionCounter) : "!");
}

void RegionButton::SetActiveAttention(bool value) {
    // Quiet needs both: the player is in region 2, the third counting from zero, and has not yet
    // seen the space map. The badge is then hidden and the overflow mark dropped, but the
    // new-region mark and the box count stay stored, and a later RefreshAttention can bring the
    // badge back.
    const bool quiet =
        CurrentPlanet().GetIdCurrentRegion() == spaceMapRegion && !PlayerData::DataProgress().HasSeenSpaceMap();
    needOverflowAttention = value && !quiet;
    notification->SetPriority(!quiet && NeedNotification() ? PriorityNotification::Low : PriorityNotification::Off);
}

void RegionButton::AnimateButton(bool value) {
    // Asking a hidden button to pulse stops its pulse instead, so the request has to be repeated
    // once the button is visible.
    if (value && node->IsActiveInTree())
        pulse.Start(node, pulseSwell);
    else
        pulse.Stop(node);
}

void LockRegionProgressButton::Fields(Binder& b) {
    b("progress", progress)("regionImage", regionImage)("buttonImage", buttonImage);
    b("progressTextInfo", progressTextInfo);
}

void LockRegionProgressButton::SetProgress(float value) {
    progress = value;
    regionImage->SetFillAmount(value);
    buttonImage->SetFillAmount(value);
    // The value is a fraction: 0.25 fills a quarter of both images and reads 25%.
    progressTextInfo->SetText(Format("{0:0}%", value * 100));
}

void LockRegionProgressButton::SetRegionSprite(Sprite sprite) {
    regionImage->SetSprite(std::move(sprite));
}

void RegionButtonsController::Fields(Binder& b) {
    b("canvasGroup", canvasGroup)("buttonsContainer", buttonsContainer);
    b("regionButtons", regionButtons)("lockButton", lockButton);
}

void RegionButtonsController::ShowButtons(int numberOfButtons) {
    // With zero the controller itself is switched off, and the loop still hides each button.
    SetActive(numberOfButtons != 0);
    const TypeRace race = CurrentPlanet().PlanetProgressData().ActualRace();
    for (int region = 0; region < std::ssize(regionButtons); ++region) {
        RegionButton& button = *regionButtons[region];
        // Buttons are shown from the front of the row: 3 shows regions 0, 1 and 2 and hides the
        // rest.
        button.node->SetActive(region < numberOfButtons);
        // A region is known by the first creature that lives there.
        if (region < numberOfButtons)
            button.SetPicture(CreaturesDB::GetThumbnailOfCreature(region * Constants::CreaturesInEachRegion, race));
    }
}

void RegionButtonsController::HideLockButton() {
    lockButton->SetActive(false);
}

void RegionButtonsController::SetActiveRegionButton(int idRegionButton) {
    const PlanetProgressDataWrapper& progress = CurrentPlanet().PlanetProgressData();
    for (int region = 0; region < std::ssize(regionButtons); ++region) {
        // An opened region counts as new until the progress says it was showed. An unopened one
        // keeps whatever mark it had.
        if (progress.IsRegionOpened(region))
            regionButtons[region]->SetIsNewRegion(!progress.IsRegionShowed(region));
        regionButtons[region]->SetActive(region == idRegionButton);
    }
}

void RegionButtonsController::RefreshStoreBoxNotify() {
    PlanetItemWrapper& planet = CurrentPlanet();
    for (int region = 0; region < std::ssize(regionButtons); ++region) {
        const bool onShow = region == planet.GetIdCurrentRegion();
        // The region on show gets 0, which clears its number while the player is there.
        const int boxes = onShow ? 0 : planet.PlanetResourceData().GetCountStoreBoxesByRegion(region);
        regionButtons[region]->SetAttentionCounter(boxes);
    }
}

void RegionButtonsController::CheckFullOfRegion() {
    PlanetItemWrapper& planet = CurrentPlanet();
    for (int region = 0; region < std::ssize(regionButtons); ++region) {
        const bool onShow = region == planet.GetIdCurrentRegion();
        // Unopened regions are passed over, and the region on show is never marked full, whatever
        // it holds.
        if (planet.PlanetProgressData().IsRegionOpened(region))
            regionButtons[region]->SetIsRegionFull(!onShow && GameHelper::IsRegionFull(region));
    }
    // Renews the box counts too, so one call brings both kinds of attention up to date.
    RefreshStoreBoxNotify();
}

void RegionButtonsController::SetCanClickOnButton(bool value) {
    // Sets the flag of canvasGroup, while SetRaycastButtonsContainer sets that of
    // buttonsContainer; whoever turns touches off through one must turn them on again through the
    // same one.
    canvasGroup->blocksInput = value;
}

void RegionButtonsController::SetRaycastButtonsContainer(bool value) {
    buttonsContainer->blocksInput = value;
}
