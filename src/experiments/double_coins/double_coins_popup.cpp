/*
 * Pays a watched video with more double-coin time and then opens a popup that reads what is left
 * from DoubleMoneyManager at each update.
 */
#include "experiments/double_coins/double_coins_popup.h"

#include "engine/ui/text.h"
#include "experiments/double_coins/double_money_manager.h"
#include "game_data/game_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/ads/rewarded_video.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(DoubleCoinsPopup, "double_coins/started");
REGISTER_POPUP(OfferContinueX2Popup, "double_coins/continue");

void DoubleCoinsPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("timeText", timeText);
}

void DoubleCoinsPopup::Initializing() {
    PlayerData::DataResources().CoinsPerSecond().CalculateCoinsPerSecond(true);
    SoundController::Play2D("purchase_done");
}

void DoubleCoinsPopup::OnUpdate() {
    timeText->SetText(GameHelper::GetTimeStringMinutesSeconds(DoubleMoneyManager::TimeLeft()));
}

void OfferContinueX2Popup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b.Action("BuyDoubleCoins", this, &OfferContinueX2Popup::BuyDoubleCoins);
}

void OfferContinueX2Popup::BuyDoubleCoins() {
    constexpr double rewardSeconds = 1200;
    // The offer may be gone by the time the video pays, so the time is granted without it and the
    // reference is tested before closing.
    const auto pay = [offer = Ref(this)] {
        // No limit is passed, so the 1200 seconds are added in full: 300 left would become 1500.
        DoubleMoneyManager::Extend(rewardSeconds);
        PopupSystem::Instance().OpenPopup<DoubleCoinsPopup>();
        if (offer)
            offer->Close();
    };
    RewardedVideo::Play(TypeAdWarning::x2BenefitUpgrade, {Application(), pay});
}
