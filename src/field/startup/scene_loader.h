#pragma once

#include <string>

#include "engine/scene/component.h"

// Loads another screen a moment after it has started.
class SceneLoader : public Component {
public:
    void Fields(Binder& b) override;

protected:
    // What must be done between that moment and the load.
    virtual void Prepare() {}

private:
    void OnStart() override { StartRoutine(Load()); }
    Routine Load();

    std::string scene;
};
