/*
 * Shows the box's coins, lets the player multiply them, and moves them to the wallet when the
 * popup is answered with no. Initializing fetches the current planet's box and the other methods
 * work on it, so SetData has to come later. Multiplying pays nothing out by itself: it marks the
 * box, and what the box then reports is what Refresh shows and OnPressNo collects.
 */
#include "field/income/start_collect_popup.h"

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/currency_change_controller.h"
#include "field/income/money_box_view.h"
#include "field/loop/game_controller.h"
#include "game_data/tables/planets_db.h"
#include "korrimat/i_korrimat.h"
#include "korrimat/korrimat_locator.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/ads/rewarded_video.h"
#include "store/diamond_store/diamond_payment.h"
#include "store/rewards/reward_objects_animation.h"
#include "ui/dialogs/discord_popup.h"
#include "ui/popups/popup_system.h"

REGISTER_POPUP(StartCollectPopup, "money_box/collect");

namespace {

constexpr double secondsBeforeInviting = 3 * 24 * 3600;
constexpr float inviteDelay = 15;

Sprite CoinSprite(std::string_view name) {
    return PlanetsDB::GetCoinSprite(PlayerData::DataPlanets().GetIdCurrentPlanet(), name);
}

// A player of some days who watches videos may like the community too.
void ScheduleDiscordInvite() {
    // Three days are 259,200 seconds. A younger save schedules nothing, and the next video asks
    // again.
    if (TimeController::Instance().GetCurrentTime() - PlayerData::GetTimeOfFirstSave() < secondsBeforeInviting)
        return;
    // Hangs on the game controller, since the popup may be gone after 15 seconds. The flag is read
    // when the delay ends, so two videos in quick succession still open one invitation.
    Tween::Call(GameController::Instance(), inviteDelay, [] {
        if (PlayerData::DataProgress().IsPlayerInvitedToDiscord())
            return;
        PlayerData::DataProgress().SetIsPlayerInvitedToDiscord(true);
        PopupSystem::Instance().OpenPopup<DiscordPopup>();
    }).Unscaled();
}

} // namespace

void StartCollectPopup::EmptyIntoWallet(MoneyBoxDataWrapper& box) {
    // Read before clearing, or the coins would be lost.
    const double coins = box.GetCoinsInMoneyBox();
    box.ClearMoneyBox();
    if (box.TypeCoins() == CurrencyChangeController::Currency())
        PlayerData::DataResources().AddMoney(coins, TypeMoney::Coin);
    else
        PlayerData::DataResources().AddCoinsToPlanet(coins, PlayerData::DataPlanets().GetIndexOfCurrentPlanet());
}

void StartCollectPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("view", view)("options", options);
    b("doubleByDiamondButton", doubleByDiamondButton)("doubleByDiamondPriceText", doubleByDiamondPriceText);
    b.Action("TakeX2Coins", this, &StartCollectPopup::TakeX2Coins);
    b.Action("TakeX2ByDiamond", this, &StartCollectPopup::TakeX2ByDiamond);
}

void StartCollectPopup::Initializing() {
    // Fetched first, because the pictures and Refresh below read it.
    box = PlayerData::DataResources().MoneyBox();
    doubleByDiamondButton->SetActive(RemoteUpgradeBalanceHelper::IsExperimentActive());
    doubleByDiamondPriceText->SetText(std::to_string(X2MoneyBoxPrice));
    view->SetCoins(CoinSprite("coin"), CoinSprite(box->IsX2Used() ? "coinx2" : "coin"));
    Refresh();
}

void StartCollectPopup::SetData(bool isFull, double maxWorkingTime) {
    isFullMoneyBox = isFull;
    view->SetTime(box->GetTimeOfWorkingMoneyBox(), maxWorkingTime);
}

// Every frame: another absence may add to the box while the popup is up.
void StartCollectPopup::Refresh() {
    // OnPressNo empties the box, so a later reading would replace the collected amount on a popup
    // that is on its way out.
    if (IsClosing())
        return;
    view->SetAmount(box->GetCoinsInMoneyBox());
    options->SetActive(!box->IsX2Used());
}

void StartCollectPopup::TakeX2Coins() {
    // Checked before the video starts, so that nobody watches one for a box already doubled. The
    // doubling itself waits for the callback.
    if (!IsClosing() && !box->IsX2Used())
        RewardedVideo::Play(TypeAdWarning::MoneyBox, {this, &StartCollectPopup::DoubleForVideo});
}

void StartCollectPopup::DoubleForVideo() {
    isAdsBoostMoneyBox = true;
    box->UseX2();
    view->SetCoins(CoinSprite("coin"), CoinSprite("coinx2"));
    ScheduleDiscordInvite();
}

void StartCollectPopup::TakeX2ByDiamond() {
    if (IsClosing() || box->IsX2Used())
        return;
    // Payment comes after the other checks, so a refused request costs nothing, and a failed
    // payment leaves the box neither multiplied nor counted.
    if (!DiamondPayment::Pay(X2MoneyBoxPrice))
        return;
    ++PlayerData::DataStatistic().PlayerStatisticData().CountUseMoneyBoxBoostForDiamond;
    // The video flag stays false, so a box multiplied for diamonds still counts as collected
    // without a video.
    box->UseX3();
}

void StartCollectPopup::OnPressNo() {
    if (!isAdsBoostMoneyBox) {
        PlayerStatisticData& statistics = PlayerData::DataStatistic().PlayerStatisticData();
        ++statistics.CountGetMoneyboxWithoutWatchingAds;
        // The second count is a part of the first: boxes taken without a video when none was
        // loaded at the moment of collecting.
        if (!KorrimatLocator::getPlugin().IsRewardedVideoLoaded())
            ++statistics.CountGetMoneyboxWithoutLoadedAds;
    }
    // Emptied now and not on closing, or a save in between would keep the coins in both places.
    EmptyIntoWallet(*box);
    PlayerData::DataAchievement().CollectFromPiggyBank();
    // A full box counts for both achievements. Whether it was full is what SetData was told, not
    // measured again.
    if (isFullMoneyBox)
        PlayerData::DataAchievement().CollectFromFullPiggyBank();
    RewardObjectsAnimation::PlayAfter(*this, RewardObjectsAnimation::TypeReward::Coin);
}
