/*
 * Runs the lessons in sequence and records in the player data which are passed. CanStartNormalGame
 * tries the first unpassed lesson, whose started and finished events come back here to set the
 * active type and to save. A finish leads straight to the next try, so several lessons can pass in
 * one nested chain of calls. Init must run first, as it collects the lessons and sets the
 * instance.
 */
#include "tutorial/tutorial_controller.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/scene/binder.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "tutorial/scenarios/tutorial_scenario.h"
#include "tutorial/tutorial_hand.h"

REGISTER_COMPONENT(TutorialController);

void TutorialController::Fields(Binder& b) {
    b("tutorialHand", tutorialHand)("narrativeTutorialController", narrativeTutorialController);
}

void TutorialController::Init() {
    instance = this;
    narrativeTutorialController->Init();
    tutorialScenarios = node->GetAllInChildren<TutorialScenario>();
}

bool TutorialController::CanStartNormalGame() {
    const Ref<TutorialScenario> next = FirstUnpassedScenario();
    // A lesson already tried is waiting on its own listeners; trying it again would add them
    // twice.
    if (next && next.Get() != triedScenario.Get())
        TryStartScenario(*next);
    return !IsTutorialActive();
}

TypeTutorialScenario TutorialController::GetActiveTypeTutorialScenario() {
    return instance ? instance->activeTutorialScenario : TypeTutorialScenario::None;
}

bool TutorialController::IsTutorialStepPass(TypeTutorialScenario type) {
    // Before the player data is there, a step reads as not passed.
    return PlayerData::IsInited() && PlayerData::DataProgress().IsTypeTutorialScenarioPassed(type);
}

bool TutorialController::IsTutorialPass() const {
    return !FirstUnpassedScenario();
}

TutorialHand& TutorialController::TutorialHand() const {
    return *tutorialHand;
}

Ref<TutorialScenario> TutorialController::FirstUnpassedScenario() const {
    for (const Ref<TutorialScenario>& scenario : tutorialScenarios) {
        if (!IsTutorialStepPass(scenario->GetTypeTutorialScenario()))
            return scenario;
    }
    return nullptr;
}

void TutorialController::TryStartScenario(TutorialScenario& scenario) {
    triedScenario = &scenario;
    scenario.TutorialScenarioStartedEvent.Once(this, &TutorialController::TutorialScenarioStarted);
    scenario.TutorialScenarioFinishedEvent.Once(this, &TutorialController::TutorialScenarioFinished);

    const TypeTutorialScenario type = scenario.GetTypeTutorialScenario();
    // Set before the try, so a lesson that begins inside the call is active from its first step,
    // even if it raises no started event.
    activeTutorialScenario = type;
    // A lesson that passes inside its try has handed over already, and the next one may be running by now.
    if (!scenario.TryToActivateTutorialScenario() && activeTutorialScenario == type)
        activeTutorialScenario = TypeTutorialScenario::None;
}

void TutorialController::TutorialScenarioStarted(TypeTutorialScenario type) {
    PlayerData::Save(true);
    Log::Info("{}", EnumName(type));
    activeTutorialScenario = type;
    // A hint may have been using the hand.
    tutorialHand->Hide();
}

void TutorialController::TutorialScenarioFinished(TypeTutorialScenario type) {
    // The pass is recorded first, because CanStartNormalGame below looks for the first unpassed
    // lesson and would otherwise find this one again.
    PlayerData::DataProgress().SetTypeTutorialScenarioAsPass(type);
    activeTutorialScenario = TypeTutorialScenario::None;
    PlayerData::Save(true);
    Log::Info("{} Finished!", EnumName(type));
    if (IsTutorialPass())
        TutorialFinishedEvent.Raise();
    else
        CanStartNormalGame();
}
