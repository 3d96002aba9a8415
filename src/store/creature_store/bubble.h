#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// A picture that swells, floats up and fades: a creature leaving its card. Its node is inactive between two flights.
class Bubble : public Component {
public:
    void ShowAt(Vec2 worldPosition, float scale, Sprite sprite);

private:
    Tween sequence;
};
