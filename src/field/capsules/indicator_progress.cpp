/*
 * Draws a round timer from the values it is given and, where `timesCapsules` is set, adds the
 * boost offer and the show after an upgrade. SetFillAmmount also refreshes the boost marks, so
 * they keep up with the timer without a clock of their own. SetFullImage stores `isFull`, which
 * the tooltip and one of the marks read; that mark changes only with the next SetFillAmmount.
 * Several parts are optional, and ShowAnimation uses its two unchecked, so it is for the capsule
 * timer alone.
 */
#include "field/capsules/indicator_progress.h"

#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "experiments/sinks/new_currency_sinks_helper.h"
#include "field/capsules/capsule_progress_boost_popup.h"
#include "field/capsules/capsule_spawn_controller.h"
#include "field/capsules/fading_tooltip.h"
#include "game_data/tables/planets_db.h"
#include "korrimat/localization/local_numbers.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(IndicatorProgress);

namespace {

using Sinks = NewCurrencySinksHelper;
using Rebalance = MonetizationRebalanceHelper;

// The show after an upgrade.
constexpr float stepSeconds = 0.7f;
constexpr float pauseSeconds = 0.4667f;
constexpr float readingSeconds = 1.05f;
constexpr float smallText = 0.1f;

std::string CapsuleTimeText(int level) {
    return WithDecimalMark(
        Format(Localizator::Translate("CapsuleTimer.Seconds"), CapsuleSpawnController::CapsuleTime(level)));
}

} // namespace

void IndicatorProgress::Fields(Binder& b) {
    b("filledCapsule", filledCapsule)("timerGroup", timerGroup)("timerText", timerText).Optional("ring", ring);
    b("timesCapsules", timesCapsules).Optional("fullTextImage", fullTextImage).Optional("tooltip", tooltip);
    b.Optional("shineImage", shineImage).Optional("timeTextImage", timeTextImage).Optional("boostGlow", boostGlow);
    b.Optional("boostIndicator", boostIndicator).Optional("boostIndicatorExperiment", boostIndicatorExperiment);
    b.Action("CheckTooltipFull", this, &IndicatorProgress::CheckTooltipFull);
    b.Action("OpenCapsuleBoostPopup", this, &IndicatorProgress::OpenCapsuleBoostPopup);
}

void IndicatorProgress::OnEnable() {
    if (timesCapsules)
        ShowPlanetCapsule();
}

void IndicatorProgress::OnStart() {
    if (timesCapsules && Rebalance::IsExperimentActive())
        Sinks::CheckFirstLastUseFree();
}

void IndicatorProgress::ShowPlanetCapsule() {
    filledCapsule->SetSprite(PlanetsDB::GetBubbleRechargeSprite(PlayerData::DataPlanets().GetIdCurrentPlanet()));
}

void IndicatorProgress::SetFillAmmount(float amount, float fullTime) {
    filledCapsule->SetFillAmount(amount);
    if (ring)
        ring->SetFillAmount(amount);
    // Rounds up, so 0 appears only once the share is complete: at 0.95 of 30 seconds 1.5 remain,
    // and 2 is shown. The clamp keeps a share above 1 from giving negative seconds.
    timerText->SetText(Format("{0}", ToInt(std::ceil((1 - Clamp01(amount)) * fullTime))));
    RefreshBoost();
}

void IndicatorProgress::SetFullImage(bool value) {
    isFull = value;
    timerGroup->SetActive(!value);
    if (fullTextImage)
        fullTextImage->SetActive(value);
}

void IndicatorProgress::RefreshBoost() {
    // Has to come first: the glow and the marks are optional parts, and the lines below use them
    // unchecked.
    if (!timesCapsules || !Sinks::IsExperimentActive())
        return;
    boostGlow->SetActive(Sinks::IsCapsuleProgressBoostActive());
    const bool isReady = Sinks::IsReadyCapsuleProgressBoost();
    boostIndicator->SetActive(isReady);
    // Stays off for a first boost that is not free, and while the field is full.
    boostIndicatorExperiment->SetActive(Rebalance::IsExperimentActive() && isReady && !isFull &&
                                        (Sinks::HasFreeCapsuleProgressBoost() || !Rebalance::IsFirstCapsuleBoost()));
}

void IndicatorProgress::CheckTooltipFull() {
    if (isFull && tooltip)
        tooltip->Show();
}

void IndicatorProgress::OpenCapsuleBoostPopup() {
    if (!Sinks::IsExperimentActive() || !Sinks::IsReadyCapsuleProgressBoost())
        return;
    PopupSystem::Instance().OpenPopup<CapsuleProgressBoostPopup>();
    Sinks::OpenedCapsuleBoostPopup();
}

void IndicatorProgress::ShowAnimation() {
    // The upgrade has been applied by now, so the level below gives the old time. At level 0 both
    // texts would be the same, as CapsuleTime clamps the level.
    const int level = CapsuleSpawnController::CapsuleTimeLevel();
    const Ref<Node> text = timeTextImage->node;
    timeTextImage->SetText(CapsuleTimeText(level - 1));
    timeTextImage->SetAlpha(0);
    text->SetScale(smallText);
    text->SetActive(true);
    shineImage->SetAlpha(0);
    shineImage->SetActive(true);

    // A second upgrade during the show starts it afresh, instead of leaving two sequences to move
    // the same images.
    anim.Kill();
    // Takes about 4.8 seconds: four steps of 0.7, two pauses of 0.4667 and 1.05 for reading. The
    // joined tweens run beside the one before them and add no time. The old time grows into view
    // and is swapped for the new one at full size.
    anim = Tween::Sequence(this)
               .Append(Tween::Fade(shineImage, 1, stepSeconds))
               .AppendInterval(pauseSeconds)
               .Append(Tween::Fade(timeTextImage, 1, stepSeconds))
               .Join(Tween::Scale(text, 1, stepSeconds).Eased(Ease::InOutQuint))
               .AppendCall(this, [this, newTime = CapsuleTimeText(level)] { timeTextImage->SetText(newTime); })
               .AppendInterval(readingSeconds)
               .Append(Tween::Fade(timeTextImage, 0, stepSeconds))
               .Join(Tween::Scale(text, smallText, stepSeconds))
               .AppendInterval(pauseSeconds)
               .Append(Tween::Fade(shineImage, 0, stepSeconds))
               .OnComplete(this, [this] {
                   shineImage->SetActive(false);
                   timeTextImage->SetActive(false);
               });
}
