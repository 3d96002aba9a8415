#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"

#include <fmt/core.h>

namespace {

// Shows, in its node's text, how long frames have lately been taking.
class FPSOnScreen : public Component {
    // The weight of the newest frame in the running average.
    static constexpr float smoothing = 0.1f;

    void OnUpdate() override {
        deltaTime = Lerp(deltaTime, Time::RealDelta(), smoothing);
        if (deltaTime > 0)
            node->Get<Text>()->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
    }

    float deltaTime = 0;
};

} // namespace

REGISTER_COMPONENT(FPSOnScreen);
