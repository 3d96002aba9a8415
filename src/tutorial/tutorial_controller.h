#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "tutorial/type_tutorial_scenario.h"

class NarrativeTutorialController;
class TutorialHand;
class TutorialScenario;

// Takes a new player through the lessons, one at a time and in the order of their nodes below its own. While one runs
// nothing is saved and the back key is ignored, so a lesson that is cut short starts over.
//
// The main screen puts <Node use="tutorial/tutorial"/> at its root. That node is Tutorial, and carries this, the
// ComicsController, the ContextTutorialController and the IdleController.
class TutorialController : public Component {
public:
    void Fields(Binder& b) override;

    // Null before Init, and once the main screen is gone.
    static Ref<TutorialController> Instance() { return instance; }
    void Init();

    // Once for each start of play: tries the first lesson not yet passed. False when that leaves a lesson running.
    bool CanStartNormalGame();

    // These three may be asked at any time, also without a main screen.
    static bool IsTutorialActive() { return GetActiveTypeTutorialScenario() != TypeTutorialScenario::None; }
    static TypeTutorialScenario GetActiveTypeTutorialScenario();
    static bool IsTutorialStepPass(TypeTutorialScenario type);

    bool IsTutorialPass() const;
    static inline Event<> TutorialFinishedEvent;

    ::TutorialHand& TutorialHand() const;

private:
    Ref<TutorialScenario> FirstUnpassedScenario() const;
    void TryStartScenario(TutorialScenario& scenario);
    void TutorialScenarioStarted(TypeTutorialScenario type);
    void TutorialScenarioFinished(TypeTutorialScenario type);

    static inline Ref<TutorialController> instance;

    Ref<::TutorialHand> tutorialHand;
    Ref<NarrativeTutorialController> narrativeTutorialController;

    std::vector<Ref<TutorialScenario>> tutorialScenarios;
    Ref<TutorialScenario> triedScenario;
    TypeTutorialScenario activeTutorialScenario = TypeTutorialScenario::None;
};
