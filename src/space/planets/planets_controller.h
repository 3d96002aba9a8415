#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layout.h"

#include <vector>

class PlanetButton;

// The map's planets, one button for each row of the planet table, and what a tap on one leads to: a trip, an offer or a
// refusal.
class PlanetsController : public Component {
public:
    void Fields(Binder& b) override;

    // Makes the buttons. Only the first call does anything.
    void Initialize(Callback<int> onSelected);
    // Also hands out the reward planets that have been earned.
    void RefreshPlanets();
    // Stops the titans' orbits.
    void HidePlanets();
    // In the world.
    Vec2 GetPlanetPosition(int idPlanet) const;

    void OnPlanetClick(int idPlanet);
    // Only the next main planet is for sale, and it is paid in the currency that the map shows.
    static bool IsForSale(int idPlanet);
    void BuyPlanet(int idPlanet);

private:
    void DrawPlanets();

    Ref<Node> anchorList; // Its children mark the planets' places, by id.
    Ref<Node> spaceContainer;
    Layout planetButtonPrefab;
    Callback<int> onPlanetSelected;
    std::vector<Ref<PlanetButton>> planetButtons;
};
