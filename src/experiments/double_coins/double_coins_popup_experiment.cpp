/*
 * Lets the player bank double-coin time by watching videos and shows how much is banked. A click
 * plays a video, PayVideo grants the time and any diamonds even if the popup has closed, and
 * ShowReward then redraws an open one. The stored TypeView links this popup to the main-screen
 * timer, so that the end of a run is announced once.
 */
#include "experiments/double_coins/double_coins_popup_experiment.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "experiments/double_coins/double_money_manager.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "game_data/game_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/ads/rewarded_video.h"
#include "store/rewards/take_rewards_popup.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(DoubleCoinsPopupExperiment, "double_coins/bank");

namespace {

using Rebalance = MonetizationRebalanceHelper;

constexpr int videosForDiamonds = 6;
constexpr double diamondsReward = 10;
constexpr float fullRowSeconds = 0.5f;

// Counts from 0 to 5: after five videos it gives 5, and after the sixth it is back at 0, which
// PayVideo takes as the sign to pay diamonds.
int VideosInRow() {
    return Rebalance::GetCountActive2x() % videosForDiamonds;
}

} // namespace

void DoubleCoinsPopupExperiment::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("titleText", titleText)("videoButtonText", videoButtonText)("mainButtons", mainButtons);
    b("waitButton", waitButton)("waitText", waitText)("endText", endText);
    b("timePanel", timePanel)("timeText", timeText)("timeSlider", timeSlider);
    b("indicators", indicators)("activeColor", activeColor)("inactiveColor", inactiveColor);
    b.Action("OnClick", this, &DoubleCoinsPopupExperiment::OnClick);
}

void DoubleCoinsPopupExperiment::Initializing() {
    LightIndicators(VideosInRow());
    RefreshTexts();
    // Must precede RefreshTime, which may itself find the end and put its text up; a later
    // RefreshEndFace would see EndShown and hide that text again.
    RefreshEndFace();
    RefreshTime();
}

void DoubleCoinsPopupExperiment::RefreshTime() {
    const double left = DoubleMoneyManager::TimeLeft();
    timeSlider->SetFillAmount(static_cast<float>(left / Rebalance::GetMaxTime2x()));
    timeText->SetText(GameHelper::GetTimeStringMinutesSeconds(left));

    // From 3000 seconds up the player has to wait: at 3300 the text shows 300. Below that, with
    // the model's default values, a video's 600 seconds fit under the 3600 limit.
    const bool isFull = left >= Rebalance::MinTime;
    mainButtons->SetActive(!isFull);
    waitButton->SetActive(isFull);
    waitText->SetText(GameHelper::GetTimeStringMinutesSeconds(std::max(left - Rebalance::MinTime, 0.0)));

    if (DoubleMoneyManager::HasRunOut() && Rebalance::TypeView() == Running) {
        Rebalance::SetTypeView(EndDue);
        RefreshEndFace();
        RefreshTexts();
    }
}

void DoubleCoinsPopupExperiment::RefreshTexts() {
    const bool isRunning = DoubleMoneyManager::IsRunning();
    titleText->SetKey(isRunning ? "DoubleCoinsPopupExperiment.Title.Extend"
                                : "DoubleCoinsPopupExperiment.Title.Enlarge");
    videoButtonText->SetKey(isRunning ? "DoubleCoinsPopupExperiment.Extend" : "booster_get_free");
}

void DoubleCoinsPopupExperiment::RefreshEndFace() {
    // A due message is marked as shown the moment it goes up, so the next call brings the time
    // panel back.
    const bool isDue = Rebalance::TypeView() == EndDue;
    if (isDue)
        Rebalance::SetTypeView(EndShown);
    endText->SetActive(isDue);
    timePanel->SetActive(!isDue);
}

void DoubleCoinsPopupExperiment::LightIndicators(int count) {
    for (int index = 0; index < std::ssize(indicators); ++index)
        indicators[index]->color = index < count ? activeColor : inactiveColor;
}

void DoubleCoinsPopupExperiment::OnClick() {
    RewardedVideo::Play(TypeAdWarning::x2BenefitUpgrade, {Application(), [popup = Ref(this)] { PayVideo(popup); }});
}

void DoubleCoinsPopupExperiment::PayVideo(Ref<DoubleCoinsPopupExperiment> popup) {
    // Back to Running, or the end of this new run would go unannounced.
    Rebalance::SetTypeView(Running);
    DoubleMoneyManager::Extend(Rebalance::GetUpTime2x(), Rebalance::GetMaxTime2x());
    Rebalance::AddCountActive2x();
    const bool withDiamonds = VideosInRow() == 0;
    if (withDiamonds)
        PlayerData::DataResources().AddMoney(diamondsReward, TypeMoney::Diamond);
    if (popup)
        popup->ShowReward(withDiamonds);
}

void DoubleCoinsPopupExperiment::ShowReward(bool withDiamonds) {
    SoundController::Play2D("purchase_done");
    RefreshTexts();
    RefreshEndFace();
    // VideosInRow is already 0 after a sixth video, so the full row is passed by hand and held for
    // half a second before it is cleared.
    LightIndicators(withDiamonds ? videosForDiamonds : VideosInRow());
    if (!withDiamonds)
        return;
    isClosingBlocked = true;
    Tween::Call(this, fullRowSeconds, [this] {
        isClosingBlocked = false;
        LightIndicators(VideosInRow());
        TakeRewardsPopup::Open({RewardItem::Diamonds(diamondsReward, "+")});
    });
}

void DoubleCoinsPopupExperiment::PressNo() {
    if (!isClosingBlocked)
        BasePopup::PressNo();
}
