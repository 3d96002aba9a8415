/*
 * Decides when the planet's chest flies, and opens VAChestPopup when it is caught. OnFixedUpdate
 * compares the time since lastTime with delayTime, and Rest restarts that wait whenever a flight
 * ends, is caught or is called off. A player who has not passed the tap lesson waits for the right
 * merge instead.
 */
#include "store/chests/va_chest_game_object.h"

#include "engine/core/random.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/creatures/cat_controller.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "store/ads/rewarded_video.h"
#include "store/chests/cooldown.h"
#include "store/chests/va_chest_popup.h"
#include "tutorial/tutorial_controller.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(VAChestGameObject);

namespace {

// Seconds before the first flight, and between two.
constexpr float firstDelay = 25;
constexpr float shortestDelay = 180;
constexpr float longestDelay = 300;
constexpr float firstDelayExperiment = 60;
constexpr float delayExperiment = 135;

double Now() {
    return TimeController::Instance().GetCurrentTime();
}

} // namespace

void VAChestGameObject::OnStart() {
    instance = this;
    isExp = RemoteUpgradeBalanceHelper::IsExperimentActive();
    if (!isExp)
        GuiController::Instance()->EndChangeRegionEvent.Add(this, &VAChestGameObject::CancelFlight);

    // If the lesson is not passed, delayTime stays 0, so the merge that sets readyToUse leaves no
    // further delay to sit out.
    readyToUse = TutorialController::IsTutorialStepPass(TypeTutorialScenario::TapTeaching);
    if (readyToUse)
        delayTime = isExp ? firstDelayExperiment : firstDelay;
    else
        CatController::CatsMergedEvent.Add(this, &VAChestGameObject::CheckReadyAfterMerge);
    Rest();
}

// A new player's first chest comes when the sixth creature is a merge or two away.
void VAChestGameObject::CheckReadyAfterMerge() {
    constexpr int fifthCreature = 4;
    const PlanetResourceDataWrapper& field = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetResourceData();
    const int fifths = field.GetCountCreaturesById(fifthCreature);
    // Ids count from 0, so the fifth creature has id 4. Two of id 4 will do, or one of id 4 with
    // one of id 3; a single id 4 alone will not.
    readyToUse = fifths >= 2 || (fifths == 1 && field.GetCountCreaturesById(fifthCreature - 1) > 0);
    if (readyToUse)
        CatController::CatsMergedEvent.Remove(this);
}

void VAChestGameObject::OnFixedUpdate() {
    // While a video or the pause holds the chest back, lastTime stays as it is, so an elapsed wait
    // is not served twice.
    if (!readyToUse || Now() - lastTime <= delayTime || !RewardedVideo::IsReady() || Cooldown::AreFieldOffersPaused())
        return;
    Fly();
    lastTime = Now();
    // Even the shortest delay outlasts the 15 seconds of a flight, so a new one cannot start
    // during the last.
    delayTime = isExp ? delayExperiment : Random().Float(shortestDelay, longestDelay);
    Cooldown::PauseFieldOffers();
}

void VAChestGameObject::Rest() {
    FlyingChest::Rest();
    lastTime = Now();
}

void VAChestGameObject::CancelFlight() {
    // Resting an idle chest would set lastTime again and put off the next flight.
    if (IsActiveChest())
        Rest();
}

void VAChestGameObject::OnCaught() {
    PopupSystem::Instance().OpenPopup<VAChestPopup>();
}
