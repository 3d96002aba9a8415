/*
 * Plays one short flight of a creature's picture, then hides the node until the next ShowAt.
 */
#include "store/creature_store/bubble.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(Bubble);

void Bubble::ShowAt(Vec2 worldPosition, float scale, Sprite sprite) {
    constexpr float seconds = 1;
    constexpr float rise = 200;
    constexpr float growth = 3;

    const Ref<Image> image = node->Get<Image>();
    SetActive(true);
    image->SetSprite(std::move(sprite));
    // The last flight faded the picture out, so its colour has to be restored.
    image->color = Color::White();
    node->SetScale(scale);
    node->SetWorldPosition(worldPosition);

    // An unfinished earlier flight would otherwise hide the node in the middle of this one.
    sequence.Kill();
    sequence = Tween::Sequence(this)
                   .Append(Tween::Scale(node, scale * growth, seconds))
                   .Join(Tween::MoveY(node, rise, seconds).Relative())
                   .Join(Tween::Fade(image, 0, seconds))
                   .OnComplete(this, [this] { SetActive(false); });
}
