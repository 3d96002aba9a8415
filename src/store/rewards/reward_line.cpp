/*
 * Fills one reward's picture and count; the numeric overload formats its number and passes it on
 * to the text one.
 */
#include "store/rewards/reward_line.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"

REGISTER_COMPONENT(RewardLine);

void RewardLine::Fields(Binder& b) {
    b("rewardImage", rewardImage)("rewardCount", rewardCount).Optional("boostContainer", boostContainer);
}

void RewardLine::SetValues(Sprite sprite, double count) {
    SetValues(std::move(sprite), GameHelper::FormatPrice(count, false));
    // Only this overload resets the colour and hides the boost; the text overload leaves both as
    // they were.
    rewardCount->color = Color::White();
    if (boostContainer)
        boostContainer->SetActive(false);
}

void RewardLine::SetValues(Sprite sprite, std::string_view count) {
    rewardImage->SetSprite(std::move(sprite));
    rewardCount->SetText("+" + std::string(count));
}
