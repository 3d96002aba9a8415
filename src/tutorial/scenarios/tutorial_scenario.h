#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "tutorial/type_tutorial_scenario.h"

class TutorialHand;

// One lesson. Nothing is saved while it runs and nobody else can end it, so it must always leave the player a way to
// finish, and undo whatever it has blocked or paused before it does.
class TutorialScenario : public Component {
public:
    virtual TypeTutorialScenario GetTypeTutorialScenario() const = 0;

    // True when the lesson has begun inside the call. Otherwise it has either passed at once, or waits for its moment
    // and raises the started event then.
    virtual bool TryToActivateTutorialScenario() = 0;

    Event<TypeTutorialScenario> TutorialScenarioStartedEvent;
    Event<TypeTutorialScenario> TutorialScenarioFinishedEvent;

protected:
    // Both end the stage. The next lesson is tried before Finish returns.
    void Start();
    void Finish();

    // Until the stage ends: whenever a popup opens or closes; or whenever the last one has closed.
    void OnPopupsChanged(std::function<void()> handler);
    void OnPopupsClosed(std::function<void()> handler);

    static TutorialHand& Hand();
    // On the current planet.
    static int OpenedCreatures();
    static void GiveCoins(double amount);

    // Owns what the lesson is listening for just now.
    Scope stage;
};
