#include "ui/effects/loading_animation.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(LoadingAnimation);
REGISTER_COMPONENT(LoadingAnimateScript);

namespace {

constexpr float degreesPerStep = 40;
constexpr Color clearColor{1, 1, 1, 0};

} // namespace

void LoadingAnimation::Fields(Binder& b) {
    b("speed", speed);
}

Tween LoadingAnimation::Begin() {
    const auto turn = [this] { node->SetRotation(std::fmod(node->Rotation() + degreesPerStep, 360.0f)); };
    return Tween::Sequence(this).AppendInterval(speed).Loops(Tween::forever).OnLoop(this, turn);
}

void LoadingAnimateScript::Fields(Binder& b) {
    b("images", images)("speed", speed);
}

void LoadingAnimateScript::OnEnable() {
    // A dot waits a beat, lights up in one and goes out in two. Each is a beat behind the one before.
    const float beat = 0.5f / speed;
    float delay = 0;
    for (const Ref<Image>& dot : images) {
        dot->color = clearColor;
        Tween::Sequence(this)
            .AppendInterval(beat)
            .Append(Tween::Tint(dot, Color::White(), beat))
            .Append(Tween::Tint(dot, clearColor, 2 * beat))
            .Loops(Tween::forever)
            .Delay(delay);
        delay += beat;
    }
}
