#pragma once

#include "engine/input/pointer.h"

// Gives the click of a button to something that is none.
class TapSound : public Component, public ClickHandler {
private:
    void OnPointerClick(PointerEvent&) override;
};
