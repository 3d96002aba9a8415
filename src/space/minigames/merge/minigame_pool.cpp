/*
 * Floats small labels up the screen and lends them out again without any call to hand them back: a
 * label is free once its own rise has ended. The pool starts with fifteen, gives out the first
 * free one, and grows singly up to thirty-one.
 */
#include "space/minigames/merge/minigame_pool.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace SpaceMergeMinigame {

REGISTER_COMPONENT(MinusTimeTextObject);
REGISTER_COMPONENT(MinigamePool);

namespace {

constexpr size_t firstLabels = 15;
constexpr size_t mostLabels = 31;

} // namespace

void MinusTimeTextObject::Fields(Binder& b) {
    b("renderer", renderer)("textRenderer", textRenderer);
}

void MinusTimeTextObject::Spawn(Vec3 position) {
    constexpr float seconds = 0.6f;
    constexpr float rise = 1;
    const auto setAlpha = [this](double alpha) {
        renderer->color = textRenderer->color = Color::White().WithAlpha(static_cast<float>(alpha));
    };
    // From here the pool passes this label over. Until Spawn is called, a label taken from the
    // pool still counts as free and may be handed out twice.
    isAnimated = true;
    SetActive(true);
    setAlpha(1);
    node->SetPosition(position);
    Tween::Value(this, 1, 0, seconds, setAlpha);
    // The end of the rise frees the label, not the end of the fade.
    Tween::MoveY(node, position.y + rise, seconds).OnComplete(this, [this] {
        SetActive(false);
        isAnimated = false;
    });
}

void MinigamePool::Fields(Binder& b) {
    b("minusTimePrefab", minusTimePrefab)("container", container);
}

void MinigamePool::OnCreate() {
    while (poolList.size() < firstLabels)
        CreateNewObject();
}

Ref<MinusTimeTextObject> MinigamePool::GetMinusTimeObject() {
    const auto free = std::ranges::find_if(poolList, [](const auto& label) { return label->IsAvailable(); });
    if (free != poolList.end())
        return *free;
    return poolList.size() < mostLabels ? CreateNewObject() : nullptr;
}

Ref<MinusTimeTextObject> MinigamePool::CreateNewObject() {
    return poolList.emplace_back(minusTimePrefab.Spawn<MinusTimeTextObject>(container));
}

} // namespace SpaceMergeMinigame
