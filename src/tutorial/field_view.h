#pragma once

#include "engine/core/owner.h"

class Cat;

// What lessons and hints ask of the screen before they point at anything.
namespace FieldView {

bool IsPopupOpen();
// A planet's field is on show and at rest: no popup, space map or event covers it, and no region is sliding in.
bool IsClear();

// The most evolved creature on show, and of equals the last to come. Null on an empty field.
Ref<Cat> BestCreature();

} // namespace FieldView
