#pragma once

#include "engine/tween/tween.h"

#include <optional>

// The slow heartbeat with which a button asks to be pressed.
class AttentionPulse {
public:
    // Does nothing on a hidden button, nor while it beats already. A divider, if there is one, blinks along.
    void Start(Ref<Node> button, float swell, Ref<Graphic> divider = nullptr);
    void Stop(Ref<Node> button, Ref<Graphic> divider = nullptr);

private:
    Vec2 RestingScale(Node& button);

    std::optional<Vec2> defaultScale;
    Tween beat;
};
