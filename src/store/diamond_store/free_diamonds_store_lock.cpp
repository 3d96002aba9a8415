/*
 * Gives 3 diamonds for a video and then locks the offer for 1800 seconds. The lock lives in a
 * shared timer and not in the component: each update reads it again, so the two buttons swap by
 * themselves when it starts or runs out.
 */
#include "store/diamond_store/free_diamonds_store_lock.h"

#include "engine/ui/text.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/ads/rewarded_video.h"
#include "store/chests/cooldown.h"
#include "store/rewards/take_rewards_popup.h"

REGISTER_COMPONENT(FreeDiamondsStoreLock);

namespace {

constexpr int diamondsForVideo = 3;
constexpr double lockTime = 1800;

std::shared_ptr<TimerObject> LockTimer() {
    return TimeController::Instance().GetTimer(TypeTimer::FreeDiamondsStoreLock);
}

void GiveReward(const Sprite& picture) {
    PlayerData::DataResources().AddMoney(diamondsForVideo, TypeMoney::Diamond);
    // The safe gets its 3 diamonds on top of the 3 paid to the player, not instead of them.
    PlayerData::DataResources().AddDiamondsInSafe(diamondsForVideo);
    FreeDiamondsStoreLock::SetLockTimer();
    TakeRewardsPopup::Open({{TypeReward::Diamond, picture, std::to_string(diamondsForVideo)}});
}

} // namespace

void FreeDiamondsStoreLock::Fields(Binder& b) {
    b("videoAdsButton", videoAdsButton)("lockedButton", lockedButton)("timerText", timerText);
    b("rewardText", rewardText)("typeAdWarning", typeAdWarning)("diamondSprite", diamondSprite);
    b.Action("ShowVA", this, &FreeDiamondsStoreLock::ShowVA);
}

void FreeDiamondsStoreLock::OnCreate() {
    rewardText->SetText(std::to_string(diamondsForVideo));
    Refresh();
}

void FreeDiamondsStoreLock::Refresh() {
    const auto timer = LockTimer();
    // A timer that does not exist counts as unlocked, the same as one that has run out.
    const bool isLocked = timer && !timer->IsDone();
    lockedButton->SetActive(isLocked);
    videoAdsButton->SetActive(!isLocked);
    if (isLocked)
        timerText->SetText(
            GameHelper::GetTimeStringLikeTimer(TimeController::Instance().GetTimeLeft(timer), true, true));
}

void FreeDiamondsStoreLock::ShowVA() {
    // The callback carries its own copy of the sprite and touches nothing of this component, which
    // may be gone by the time the video ends.
    RewardedVideo::Play(typeAdWarning, {Application(), [picture = diamondSprite] { GiveReward(picture); }});
}

void FreeDiamondsStoreLock::SetLockTimer() {
    Cooldown::Restart(TypeTimer::FreeDiamondsStoreLock, lockTime);
}
