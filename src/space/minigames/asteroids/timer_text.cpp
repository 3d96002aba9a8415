/*
 * Gathers taps into a counter and hands the sum to Missions in one go. Each tap restarts the
 * one-second wait, so the sum is applied 1.7 seconds after the last one, when the label has slid
 * out.
 */
#include "space/minigames/asteroids/timer_text.h"

#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "korrimat/localization/localizator.h"
#include "space/missions/missions.h"

REGISTER_COMPONENT(TimerText);

namespace {

constexpr float showSeconds = 0.6f;
constexpr float lingerSeconds = 1;
constexpr float hideSeconds = 0.7f;

} // namespace

void TimerText::Fields(Binder& b) {
    b("timerText", timerText)("yActive", yActive)("yInactive", yInactive);
}

void TimerText::AddClick() {
    if (hidden)
        Show();
    timerText->SetText(Format(Localizator::Translate("MissionPopup.SecondsWon"), ++counter));
    // Finishing the last punch first keeps quick taps from building up the scale.
    Tween::CompleteAll(timerText->node);
    Tween::PunchScale(timerText->node, Vec2(0.25f), 0.25f);
    delayedHide.Kill();
    delayedHide = Tween::Call(this, lingerSeconds, &TimerText::Hide);
}

void TimerText::ExitEarly() {
    // Zeroed as it is read, so that no second is taken off twice.
    Missions::Shorten(std::exchange(counter, 0));
}

void TimerText::ResetCounter() {
    counter = 0;
}

void TimerText::Show() {
    hidden = false;
    slide.Kill();
    slide = Tween::MoveAnchoredY(node, yActive, showSeconds).Eased(Ease::OutExpo);
}

void TimerText::Hide() {
    // Set as the slide begins, so that a tap during it calls Show and the count goes on.
    hidden = true;
    slide.Kill();
    slide = Tween::MoveAnchoredY(node, yInactive, hideSeconds).Eased(Ease::InExpo);
    slide.OnComplete(this, &TimerText::ExitEarly);
}
