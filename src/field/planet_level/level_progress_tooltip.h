#pragma once

#include "engine/scene/node.h"

class PlanetItemWrapper;
class Text;

// Hangs under the level bar and names the planet, its level and the way to the next. The next touch sends it away.
class LevelProgressTooltip : public Component {
public:
    void Fields(Binder& b) override;

    void Show(PlanetItemWrapper& shownPlanet);
    // Announces a new level instead, and stays until it is closed.
    void ShowNewLevelInfo();
    void Close();
    void Refresh();

private:
    void OnUpdate() override;
    void Open(PlanetItemWrapper& shownPlanet, bool mainInfo);

    Ref<Text> nameAndLevelPlanetText;
    Ref<Text> mergesNextLevelText;
    Ref<Text> progressText;
    Ref<Node> dataContainer;
    Ref<Node> newLevelContainer;

    Ref<PlanetItemWrapper> planet;
    double openPopupTime = 0;
    Scope showing;
};
