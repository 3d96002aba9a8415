#pragma once

#include "engine/scene/component.h"

// Saves every few seconds for as long as the main screen is up.
class AutoSaver : public Component {
private:
    void OnStart() override;
    Routine SaveRegularly();
};
