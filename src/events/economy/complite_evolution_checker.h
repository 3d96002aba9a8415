#pragma once

#include "engine/scene/component.h"

class EventDataWrapper;
struct SeasonInfo;

// Watches an event's field for the last creature. It then congratulates the player, once a run, and puts the button
// that rebuilds the planet in place of the amber counters.
class CompliteEvolutionChecker : public Component {
public:
    void Fields(Binder& b) override;

    void Init(Ref<EventDataWrapper> data, const SeasonInfo& actualSeason);
    void CheckEvolution();
    void RefreshUI();

private:
    void OpenEndEventPopup();

    Ref<Node> amberValuePanel;
    Ref<Node> amberPerSecondPanel;
    Ref<Node> evolutionIsFinishedPanel;
    Ref<Node> rebuildPlanetButton;

    Ref<EventDataWrapper> eventData;
    double seasonEnd = 0;
};
