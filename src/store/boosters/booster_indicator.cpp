/*
 * Shows the time left of one booster kind, read from a timer that the controller hands over. The
 * node is hidden until SetTimer, and again once the finish event names its kind. An extension
 * moves the end of the same timer, so the text follows without a new one.
 */
#include "store/boosters/booster_indicator.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"
#include "store/boosters/boosters_controller.h"

REGISTER_COMPONENT(BoosterIndicator);

void BoosterIndicator::Fields(Binder& b) {
    b("boosterType", boosterType)("timerText", timerText)("highlightImage", highlightImage);
}

void BoosterIndicator::Init() {
    // Hidden before it registers, because AddBoosterIndicator may show it at once for a booster
    // already running.
    SetActive(false);
    BoostersController::OnBoosterFinished.Add(this, &BoosterIndicator::Hide);
    BoostersController::Instance()->AddBoosterIndicator(boosterType, *this);
}

void BoosterIndicator::SetTimer(std::shared_ptr<BoosterTimer> timer) {
    if (boosterTimer)
        return;
    boosterTimer = std::move(timer);
    highlightImage->alpha = 0;
    SetActive(true);
}

void BoosterIndicator::SetAsImportant() {
    constexpr float holdSeconds = 0.5f;
    constexpr float fadeSeconds = 1.5f;
    // An earlier fade still running would pull the new flash down.
    Tween::KillAll(highlightImage);
    highlightImage->alpha = 1;
    Tween::Fade(highlightImage, 0, fadeSeconds).Delay(holdSeconds).Eased(Ease::InQuart);
}

void BoosterIndicator::Hide(TypeBooster type) {
    // The event is shared by all kinds of booster.
    if (type != boosterType)
        return;
    boosterTimer = nullptr;
    SetActive(false);
}

void BoosterIndicator::OnLateUpdate() {
    constexpr double hour = 3600;
    if (!boosterTimer)
        return;
    const double left = TimeController::Instance().GetTimeLeft(boosterTimer);
    timerText->SetText(left <= hour ? GameHelper::GetTimeStringMinutesSeconds(left, true, true)
                                    : GameHelper::GetTimeStringLikeTimer(left, false, true, true));
}
