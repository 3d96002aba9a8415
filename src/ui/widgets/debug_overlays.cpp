/*
 * Two readouts for testing: a frame rate averaged over recent frames, and the ad group with the
 * interstitial timer. The frame rate stays blank until the static flag is set.
 */
#include "ui/widgets/debug_overlays.h"

#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "player_data/player_data.h"
#include "store/ads/ads_behaviour.h"
#include "store/ads/player_video_ads_data_wrapper.h"

REGISTER_COMPONENT(FPSCounter);
REGISTER_COMPONENT(TestIntertitialLogic);

namespace {

// The weight of the latest frame.
constexpr float smoothing = 0.1f;

} // namespace

void FPSCounter::OnCreate() {
    // All counters share the flag, so creating one switches off the others too.
    isActive = false;
    node->Get<Text>()->SetText("");
}

void FPSCounter::OnUpdate() {
    if (!isActive)
        return;
    // The average starts from 0, so the first figures run high: steady frames of 0.02 s give 0.002
    // at first, shown as about 500, and then approach 50.
    deltaTime = Lerp(deltaTime, Time::Delta(), smoothing);
    node->Get<Text>()->SetText(std::to_string(ToInt(std::ceil(1 / deltaTime))));
}

void TestIntertitialLogic::Fields(Binder& b) {
    b("text", text)("textTimer", textTimer);
}

void TestIntertitialLogic::OnStart() {
    text->SetText("Ads group: " + PlayerData::DataVideoAds().NewInterstitialModelGroup());
}

void TestIntertitialLogic::OnUpdate() {
    textTimer->SetText(Format("Now timer: {0}", AdsBehaviour::Current() ? AdsBehaviour::Current()->NowTimer() : 0));
}
