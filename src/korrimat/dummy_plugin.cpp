#include "korrimat/dummy_plugin.h"

#include "engine/engine.h"

// The caller is waiting for the video to close, although there is none.
void DummyPlugin::ShowRewardedVideoAd(Callback<>, Callback<> onClose) {
    Engine::Defer(std::move(onClose));
}
