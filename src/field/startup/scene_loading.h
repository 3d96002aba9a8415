#pragma once

#include <string>

#include "engine/scene/component.h"

class Image;

// The loading screen: brings up the player's data and the store, and then the main screen behind a progress bar.
// It goes no further when the save cannot be read, or when the publisher demands a newer version.
class SceneLoading : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnStart() override;
    Routine Load();
    Routine CreepTo(float floor);
    void SetTimer(float seconds);

    Ref<Image> loadingFill;
    std::string scene;
    // The bar shows a count-down from this many seconds.
    float fakeTimeLoad = 1;
    float timer = 0;
};
