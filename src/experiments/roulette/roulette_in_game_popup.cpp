/*
 * Runs the wheel from the choice of a sector to the payment of its prize. The three Spin actions
 * settle the cost and counting, then Spin fixes the prize and turns the wheel, and the Reward
 * routine pays and shows it before Initializing renews the offers. The flag isPrizeOwed lets
 * GrantPrize pay once per spin, whether Reward or OnPause gets there first. While IsBusy is true,
 * the popup refuses to close.
 */
#include "experiments/roulette/roulette_in_game_popup.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "experiments/double_coins/double_coins_popup.h"
#include "experiments/roulette/transfer_roulette_helper.h"
#include "game_data/game_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/ads/rewarded_video.h"
#include "store/diamond_store/diamond_payment.h"
#include "store/rewards/reward_objects_animation.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/top_panel_info.h"
#include "ui/main_screen/users_path_main_menu_buttons.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(RouletteInGamePopup, "wheel/wheel");

namespace {

using Helper = TransferRouletteHelper;

constexpr float fullTurn = 360;
constexpr float sectorAngle = fullTurn / WheelPrize::sectorCount;
constexpr int turnsPerSpin = 2;
constexpr float animationDuration = 6;

constexpr int lightsSteps = 10;
constexpr double lightsStepSeconds = 0.15;

// From the moment the wheel stops.
constexpr double burstSeconds = 0.85;
// Counted from the same moment as burstSeconds, so Reward waits 1.8 - 0.85 = 0.95 seconds after
// the burst.
constexpr double prizeSeconds = 1.8;

int SectorUnderPointer(const Node& wheel) {
    // Rounds to the nearest sector, so with 36-degree sectors the result changes halfway, at 18
    // degrees: -17 gives 0 and -20 gives -1. It can be negative, so it serves for comparing and
    // not as an index.
    return ToInt(std::floor(wheel.Rotation() / sectorAngle + 0.5f));
}

std::string SectorLabel(const WheelPrize& prize) {
    if (prize.IsDoubleCoins())
        return "×2";
    // For a creature Count holds its id, not an amount, so the label is fixed.
    return prize.Kind() == TypeReward::Creature ? "+1" : GameHelper::FormatPrice(prize.Count);
}

void PopIn(Ref<Node> node, float delay) {
    node->SetScale(0);
    Tween::Scale(node, 1, 1).Eased(Ease::OutElastic).Delay(delay);
}

} // namespace

void RouletteInGamePopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("wheel", wheel)("wheelBacklight", wheelBacklight)("wheelLights", wheelLights);
    b("sectorImages", sectorImages)("sectorTexts", sectorTexts);
    b("rewardContainer", rewardContainer)("rewardBackground", rewardBackground)("rewardGlow", rewardGlow);
    b("rewardImage", rewardImage)("rewardText", rewardText)("closeButton", closeButton);
    b("freeContainer", freeContainer)("betContainer", betContainer)("videoOffer", videoOffer)("priceText", priceText);
    b.Action("SpinFree", this, &RouletteInGamePopup::SpinFree).Action("SpinPaid", this, &RouletteInGamePopup::SpinPaid);
    b.Action("SpinReward", this, &RouletteInGamePopup::SpinReward);
}

// Also after every prize.
void RouletteInGamePopup::Initializing() {
    for (int sector = 0; sector < WheelPrize::sectorCount; ++sector) {
        // The prizes are worked out afresh, since coin amounts follow the current income.
        const WheelPrize offered = WheelPrize::OfSector(sector);
        sectorImages.at(sector)->SetSprite(offered.Line.RewardSprite);
        sectorTexts.at(sector)->SetText(SectorLabel(offered));
    }
    const bool isFree = Helper::HasFreeSpin();
    freeContainer->SetActive(isFree);
    betContainer->SetActive(!isFree);
    // Asks about the wait alone, so the offer also shows while no video is loaded.
    videoOffer->SetActive(Helper::IsRewardWaitOver());
    priceText->SetText(std::to_string(WheelPrize::diamondBet));
}

void RouletteInGamePopup::OnStart() {
    Helper::OpenedRoulettePopup();
    GuiController::Instance()->GetTopPanel().SetAsMain(true, false);
    StartRoutine(RunLights());
}

// The bulbs come on one after another round the rim, and then go out in the same order.
Routine RouletteInGamePopup::RunLights() {
    // The loop has no end of its own; StopRoutines in Close stops it.
    for (bool isLighting = true;; isLighting = !isLighting) {
        wheelLights->fill = isLighting ? Image::Fill::Clockwise : Image::Fill::Anticlockwise;
        for (int step = 1; step <= lightsSteps; ++step) {
            wheelLights->SetFillAmount(static_cast<float>(isLighting ? step : lightsSteps - step) / lightsSteps);
            co_await Seconds(lightsStepSeconds);
        }
    }
}

int RouletteInGamePopup::CheckRandomIndex() {
    return WheelPrize::SectorOfDraw(Random().Float());
}

void RouletteInGamePopup::SpinFree() {
    // IsFirstSpin turns true once that spin has been made, so the very first free spin lands on
    // bestSector and later ones are drawn. It must be read before HadFirstSpin sets it.
    Spin(Helper::IsFirstSpin() ? CheckRandomIndex() : WheelPrize::bestSector);
    Helper::HadFirstSpin();
    Helper::AddSpinFree();
}

void RouletteInGamePopup::SpinPaid() {
    if (!DiamondPayment::Pay(WheelPrize::diamondBet))
        return;
    ++PlayerData::DataStatistic().PlayerStatisticData().WheelOfFortuneUseForDiamond;
    Spin(CheckRandomIndex());
    Helper::AddPainSpin();
}

void RouletteInGamePopup::SpinReward() {
    // The callback holds a Ref rather than a bare pointer, because the popup may be gone when the
    // video ends.
    RewardedVideo::Play(TypeAdWarning::Roulette, {Application(), [popup = Ref(this)] { PayVideo(popup); }});
}

void RouletteInGamePopup::PayVideo(Ref<RouletteInGamePopup> popup) {
    Helper::AddSpinReward();
    // The video has been watched, so a prize is due even without a wheel to show it: a closed or
    // closing popup grants the drawn sector directly.
    if (popup && !popup->IsClosing())
        popup->Spin(CheckRandomIndex());
    else
        WheelPrize::OfSector(CheckRandomIndex()).Grant();
}

void RouletteInGamePopup::Spin(int sector) {
    // The amount is fixed here, so a change of income during the spin does not alter it.
    prize = WheelPrize::OfSector(sector);
    isPrizeOwed = isRolling = true;
    for (const Ref<Node>& control : {closeButton, freeContainer, betContainer})
        control->SetActive(false);
    ++PlayerData::DataStatistic().PlayerStatisticData().WheelOfFortuneActivatedDaily;

    // The last sector lives behind a shared pointer, so copies of the callback go on comparing
    // with the same value.
    const auto tick = [this, last = std::make_shared<int>()] {
        if (const int now = SectorUnderPointer(*wheel); std::exchange(*last, now) != now)
            SoundController::Play2D("tap");
    };
    // Brings the angle into 0 to 360 without moving the wheel visibly: -828 becomes -828 + 1080 =
    // 252.
    wheel->SetRotation(wheel->Rotation() - fullTurn * std::floor(wheel->Rotation() / fullTurn));
    // Sector 3 gives -(720 + 36 * 3) = -828 degrees.
    Tween::Spin(wheel, -(fullTurn * turnsPerSpin + sectorAngle * sector), animationDuration)
        .Eased(Ease::OutCubic)
        .OnUpdate(this, tick)
        .OnComplete(this, [this] { StartRoutine(Reward()); });
}

Routine RouletteInGamePopup::Reward() {
    isRolling = false;
    // Set before the close button returns, so a double coins prize keeps the popup busy until
    // DoubleCoinsPopup has closed. Other prizes allow closing from here on, which stops this
    // routine, so they are granted before the show.
    isBoosterRewarding = prize.IsDoubleCoins();
    closeButton->SetActive(true);
    // Double coins start with their own popup, so that none of their time goes on this show.
    if (!isBoosterRewarding)
        GrantPrize();
    ShowPrize();

    co_await Seconds(burstSeconds);
    if (prize.Kind() == TypeReward::Coin)
        RewardObjectsAnimation::Play(RewardObjectsAnimation::TypeReward::Coin)->node->BringToFront();
    else if (prize.Kind() == TypeReward::Diamond)
        RewardObjectsAnimation::Play(RewardObjectsAnimation::TypeReward::Diamond)->node->BringToFront();
    co_await Seconds(prizeSeconds - burstSeconds);

    const Tween hiding = HidePrize();
    co_await hiding;
    rewardContainer->SetActive(false);
    if (isBoosterRewarding) {
        // Does nothing if a pause during the show has already paid the prize.
        GrantPrize();
        const auto popup = PopupSystem::Instance().OpenPopup<DoubleCoinsPopup>();
        popup->ClosedEvent.Add(this, [this] { isBoosterRewarding = false; });
    }
    Initializing();
}

void RouletteInGamePopup::ShowPrize() {
    SoundController::Play2D("new_creature");
    rewardImage->SetSprite(prize.Line.RewardSprite);
    rewardText->SetText(prize.Line.CountText);
    rewardBackground->SetAlpha(0);
    rewardGlow->alpha = 0;
    rewardContainer->SetActive(true);

    PopIn(rewardImage->node, 0.35f);
    PopIn(rewardText->node, 0.4f);
    Tween::Fade(rewardBackground, 0.55f, 0.8f);
    Tween::Fade(rewardGlow, 1, 0.4f).Eased(Ease::InSine).Delay(0.4f);
    Tween::Scale(wheelBacklight, 1.5f, 0.5f).OnComplete(this, [this] {
        // After growing to 1.5 the backlight swings between 1.5 and 1.3 until HidePrize kills it.
        Tween::Scale(wheelBacklight, 1.3f, 0.5f).Eased(Ease::InOutQuad).Loops(Tween::forever, Loop::Yoyo);
    });
}

Tween RouletteInGamePopup::HidePrize() {
    // The endless swing has to go first, or it would compete with the return to scale 1.
    Tween::KillAll(wheelBacklight);
    // The pieces overlap at the given start times; the background fade ends last, at 0.35 + 0.8 =
    // 1.15 seconds.
    return Tween::Sequence(this)
        .Insert(0, Tween::Scale(wheelBacklight, 1, 1))
        .Insert(0, Tween::Scale(rewardImage->node, 0, 1).Eased(Ease::InElastic))
        .Insert(0.1f, Tween::Scale(rewardText->node, 0, 1).Eased(Ease::InElastic))
        .Insert(0.35f, Tween::Fade(rewardBackground, 0, 0.8f))
        .Insert(0.7f, Tween::Fade(rewardGlow, 0, 0.4f).Eased(Ease::InSine));
}

void RouletteInGamePopup::GrantPrize() {
    // The flag is cleared before paying, so further calls for the same spin return here.
    if (!std::exchange(isPrizeOwed, false))
        return;
    prize.Grant();
    PlayerData::Save();
}

// A game that is left may never come back to see the wheel stop.
void RouletteInGamePopup::OnPause(bool paused) {
    // The wheel keeps its course after an early payment, and Reward's later call to GrantPrize
    // finds nothing owed.
    if (paused)
        GrantPrize();
}

void RouletteInGamePopup::PressNo() {
    if (!IsBusy())
        BasePopup::PressNo();
}

void RouletteInGamePopup::Close() {
    // Checked here as well as in PressNo, since Close can also be called directly.
    if (IsBusy())
        return;
    StopRoutines();
    BasePopup::Close();
    if (const Ref<GuiController> gui = GuiController::Instance())
        gui->GetUsersPathMainMenuButtons()->ChekRoulette();
}
