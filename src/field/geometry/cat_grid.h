#pragma once

#include "engine/core/math.h"

class BaseAILogic;

// Sixteen places spread over the field. A creature that walks takes one as its home; new things go to a free one.
// When all are taken, any point of the field will do.
namespace CatGrid {

// Lays the places over the life zone. Whoever holds one keeps it.
void Initialize();

// A point near the walker's home, which it takes now if it has none.
Vec2 GetTargetPosition(const BaseAILogic& logic);
// A point near a free place, which stays free.
Vec2 GetRandomFreePosition();
void RemoveCat(const BaseAILogic& logic);

} // namespace CatGrid
