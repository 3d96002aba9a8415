/*
 * Steps through a list of rewards, one per tap, and closes with a yes on the tap after the last.
 * Init shows the first reward without animation; each later one is swapped in by AnimRewards while
 * the old one is invisible. The position in the list is moved by NextReward alone and read again
 * at the moment of the swap, so taps must stay blocked while the animation plays.
 */
#include "store/rewards/take_rewards_popup.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(TakeRewardsPopup, "rewards/take_rewards");

void TakeRewardsPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("rewardImage", rewardImage)("rewardText", rewardText)("rewardIcon", rewardIcon);
    b("rewardContainer", rewardContainer)("diamondSprite", diamondSprite)("eventPointSprite", eventPointSprite);
    b.Action("NextReward", this, &TakeRewardsPopup::NextReward);
}

Ref<TakeRewardsPopup> TakeRewardsPopup::Open(std::vector<RewardItem> rewards) {
    const Ref<TakeRewardsPopup> popup = PopupSystem::Instance().OpenPopup<TakeRewardsPopup>();
    popup->Init(std::move(rewards));
    return popup;
}

void TakeRewardsPopup::Init(std::vector<RewardItem> rewards) {
    rewardsList = std::move(rewards);
    currentIndex = 0;
    // An empty list leaves the layout as it is, and the first tap then closes the popup.
    if (!rewardsList.empty())
        SetRewardData(0);
}

void TakeRewardsPopup::NextReward() {
    // A tap during the swap would move the index before SetRewardData reads it, and so skip a
    // reward or run past the end. Once closing, the index already equals the size.
    if (animationSequence.IsPlaying() || IsClosing())
        return;
    SoundController::Play2D("pick_up");
    // With two rewards, the first tap makes the index 1 and shows the second; the next makes it 2
    // and closes.
    if (++currentIndex >= rewardsList.size())
        PressYes();
    else
        AnimRewards();
}

void TakeRewardsPopup::SetRewardData(size_t rewardIndex) {
    const RewardItem& reward = rewardsList.at(rewardIndex);
    const Sprite icon = IconOf(reward.TypeReward);
    rewardImage->SetSprite(reward.RewardSprite);
    rewardIcon->SetSprite(icon);
    // Creatures and other rewards have no currency, and event coins have no icon when no event is
    // current; the image is then hidden.
    rewardIcon->SetActive(static_cast<bool>(icon));
    rewardText->SetText(reward.CountText);
    // A reward of no currency of its own shows what it is in words, when it has any.
    rewardContainer->SetActive(reward.TypeReward != TypeReward::Other || !reward.CountText.empty());
}

Sprite TakeRewardsPopup::IconOf(TypeReward type) const {
    switch (type) {
    case TypeReward::Coin: return PlanetsDB::GetCoinSprite(PlayerData::DataPlanets().GetIdCurrentPlanet(), "coin");
    case TypeReward::Diamond: return diamondSprite;
    case TypeReward::EventCoin: return EventAssetsDB::Current() ? EventAssetsDB::Current()->Coins->AmberIcon : Sprite();
    case TypeReward::EventPoint: return eventPointSprite;
    default: return {};
    }
}

void TakeRewardsPopup::AnimRewards() {
    constexpr float halfSeconds = 0.3f;
    const auto appendChange = [this](float to) {
        // The picture's scale and both fades run together, so a full change takes 0.3 seconds out
        // and 0.3 back in.
        animationSequence.Append(Tween::Scale(rewardImage->node, to, halfSeconds))
            .Join(Tween::Fade(rewardText, to, halfSeconds))
            .Join(Tween::Fade(rewardIcon, to, halfSeconds));
    };
    animationSequence = Tween::Sequence(this);
    appendChange(0);
    animationSequence.AppendCall(this, [this] { SetRewardData(currentIndex); });
    appendChange(1);
}
