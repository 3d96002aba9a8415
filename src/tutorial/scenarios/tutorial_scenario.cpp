/*
 * Gives lessons their shared steps: scoped popup listening, the hand, coins, and the two events
 * that TutorialController reacts to. Listeners hang on the stage, so a Start or Finish clears
 * whatever an earlier phase was waiting for.
 */
#include "tutorial/scenarios/tutorial_scenario.h"

#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "tutorial/field_view.h"
#include "tutorial/tutorial_controller.h"
#include "ui/popups/popup_system.h"

void TutorialScenario::Start() {
    stage.End();
    TutorialScenarioStartedEvent.Raise(GetTypeTutorialScenario());
}

void TutorialScenario::Finish() {
    // The stage must end before the event: the controller may try the next lesson inside Raise,
    // and this one's listeners should be gone by then.
    stage.End();
    TutorialScenarioFinishedEvent.Raise(GetTypeTutorialScenario());
}

void TutorialScenario::OnPopupsChanged(std::function<void()> handler) {
    PopupSystem::Instance().OnAmountActivePopupsChangingEvent.Add(&stage, std::move(handler));
}

void TutorialScenario::OnPopupsClosed(std::function<void()> handler) {
    OnPopupsChanged([handler = std::move(handler)] {
        if (!FieldView::IsPopupOpen())
            handler();
    });
}

TutorialHand& TutorialScenario::Hand() {
    return TutorialController::Instance()->TutorialHand();
}

int TutorialScenario::OpenedCreatures() {
    return PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().GetNumberOpenedCreatures();
}

void TutorialScenario::GiveCoins(double amount) {
    PlayerData::DataResources().AddMoney(amount, TypeMoney::Coin);
}
