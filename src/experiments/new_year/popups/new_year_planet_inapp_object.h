#pragma once

#include "engine/scene/node.h"
#include "events/type_game_event.h"

class Text;

// After the New Year, until a later date, the space map counts down the last days in which a player who did not earn
// the New Year planet may still have it. It only counts down; the planet itself is sold in the store.
class NewYearPlanetInappObject : public Component {
public:
    void Fields(Binder& b) override;

    // Reads the dates and what the player has earned; runs when the object is made.
    void Init();
    void OnPlanetInappClick() {}

private:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnUpdate() override;

    bool ShouldShow() const;

    Ref<Text> timerText;
    // What shows, while the object itself stays awake to decide.
    Ref<Node> offer;

    bool isEventInProgress = false;
    bool canGetRewardPlanet = false;
    TypeGameEvent gameEventType = TypeGameEvent::NewYear2020;
    double eventTimeEnd = 1578441600; // 8 January 2020, 00:00 UTC.
    double inappTimeEnd = 1580515200; // 1 February 2020, 00:00 UTC.
};
