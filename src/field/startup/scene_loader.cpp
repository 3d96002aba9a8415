#include "field/startup/scene_loader.h"

#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "engine/scene/screens.h"

REGISTER_COMPONENT(SceneLoader);

namespace {

// Lets the screen be drawn before anything heavy begins.
constexpr double secondsBeforeLoading = 0.2;

} // namespace

void SceneLoader::Fields(Binder& b) {
    b("scene", scene);
}

Routine SceneLoader::Load() {
    co_await Seconds(secondsBeforeLoading);
    Prepare();
    Log::Info("Start loading '{}' scene", scene);
    Screens::Load(scene);
}
