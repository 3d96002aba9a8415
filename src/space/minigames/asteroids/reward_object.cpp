/*
 * Fills a label with an icon and a signed amount, pops it up above an asteroid and hides it again,
 * which frees it for reuse. SetReward comes before Animate, which makes the label visible.
 */
#include "space/minigames/asteroids/reward_object.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"

#include <fmt/core.h>

REGISTER_COMPONENT(RewardObject);

void RewardObject::Fields(Binder& b) {
    b("rewardSprites", rewardSprites)("rewardImage", rewardImage)("rewardText", rewardText)("farthestX", farthestX);
}

void RewardObject::SetReward(RewardType type, double amount) {
    rewardImage->SetSprite(rewardSprites.at(static_cast<size_t>(type)));
    const std::string number = type == RewardType::Coin ? GameHelper::FormatPrice(amount) : fmt::format("{}", amount);
    rewardText->SetText((type == RewardType::Time ? "-" : "+") + number);
}

void RewardObject::Animate(const Node& asteroid) {
    constexpr Vec2 lift{0, 40};
    constexpr float fadeStart = 0.7f;
    SetActive(true);
    node->BringToFront();
    const Vec2 place = asteroid.AnchoredPosition() + lift;
    // With farthestX at 300, an asteroid at 350 gets its label at 300. It must not be negative, as
    // std::clamp needs ordered bounds.
    node->SetAnchoredPosition({std::clamp(place.x, -farthestX, farthestX), place.y});
    node->SetScale(0);
    // Full size at 0.4 seconds, held until 0.7, and gone at 1.4.
    Tween::Sequence(this)
        .Append(Tween::Scale(node, 1, 0.4f).Eased(Ease::OutBack))
        .Insert(fadeStart, Tween::Scale(node, 0, 0.7f).Eased(Ease::InBack))
        .OnComplete(this, [this] { SetActive(false); });
}
