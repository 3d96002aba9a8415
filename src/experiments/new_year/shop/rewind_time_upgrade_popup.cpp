/*
 * Plays the rewind as one tween sequence and then opens the reward popup, whose closing closes
 * this one too. Nothing is credited here: the amount from SetData is read for the label alone, so
 * it has to be set before the sequence completes.
 */
#include "experiments/new_year/shop/rewind_time_upgrade_popup.h"

#include "engine/render/particles.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "game_data/game_helper.h"
#include "store/rewards/take_rewards_popup.h"

REGISTER_POPUP(RewindTimeUpgradePopup, "new_year/rewind_time");

void RewindTimeUpgradePopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("sandClock", sandClock)("snowParticles", snowParticles)("timerText", timerText)("duration", duration);
    b("sandClockRotationAngle", sandClockRotationAngle)("snowMinSpeed", snowMinSpeed)("snowMaxSpeed", snowMaxSpeed);
    b("snowSpeedCurve", snowSpeedCurve);
}

void RewindTimeUpgradePopup::Show() {
    // A second call while the popup is on screen is ignored, so the running sequence is not
    // restarted and the reward popup is not opened twice.
    if (node->IsActiveInTree())
        return;
    BasePopup::Show();
    // The popup can be shown again, so the old sequence is stopped and the glass, snow and timer
    // go back to their starting values first.
    rewinding.Kill();
    sandClock->SetRotation(0);
    snowParticles->timeScale = snowMinSpeed;
    ShowTimeLeft(NewYearFeaturesHelper::rewoundSeconds);

    // The two hours run back while the glass turns over, and the snow swirls fastest halfway.
    rewinding = Tween::Sequence(this)
                    .Append(Tween::Spin(sandClock, sandClockRotationAngle, duration).Eased(Ease::InOutSine))
                    .Join(Tween::Value(this, 0, 1, duration,
                                       [this](double progress) {
                                           const float speed = snowSpeedCurve(static_cast<float>(progress));
                                           // With the default fields, progress 0 gives curve 0 and
                                           // speed 1, progress 0.5 gives curve 1 and speed 3, and
                                           // progress 1 is back at speed 1.
                                           snowParticles->timeScale = std::lerp(snowMinSpeed, snowMaxSpeed, speed);
                                       }))
                    .Join(Tween::Value(this, NewYearFeaturesHelper::rewoundSeconds, 0, duration,
                                       [this](double seconds) { ShowTimeLeft(seconds); })
                              .Eased(Ease::InOutSine))
                    .OnComplete(this, &RewindTimeUpgradePopup::GiveReward);
}

void RewindTimeUpgradePopup::ShowTimeLeft(double seconds) {
    timerText->SetText(GameHelper::GetTimeStringLikeTimer(seconds, true));
}

void RewindTimeUpgradePopup::GiveReward() {
    const auto assets = EventAssetsDB::Current();
    // Without event assets the reward is still shown, with an empty sprite.
    RewardItem amber{.TypeReward = TypeReward::Other,
                     .RewardSprite = assets ? assets->Coins->AmbersStack : Sprite(),
                     .CountText = "+" + GameHelper::FormatPrice(countAmberReward)};
    TakeRewardsPopup::Open({std::move(amber)})->ClosedEvent.Add(this, [this] { Close(); });
}
