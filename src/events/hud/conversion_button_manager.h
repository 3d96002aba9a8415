#pragma once

#include "engine/scene/component.h"

// Lets the ConversionButton on its node wobble only while an event runs whose planet the player has never opened, and
// only until the button at or above the node is clicked.
class ConversionButtonManager : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void SetPause(bool value);
};
