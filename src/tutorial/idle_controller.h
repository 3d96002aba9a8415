#pragma once

#include "engine/scene/node.h"

// Notes how long the player has gone without touching the screen, for the achievement of doing nothing.
class IdleController : public Component {
    void OnStart() override;
    void OnUpdate() override;

    double lastTouchTime = 0;
};
