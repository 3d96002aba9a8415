/*
 * Shows the time left on the Magic Snow booster as text and a shrinking fill, and ends the booster
 * when its time is up. Init stores the planet's data first, because Refresh needs it to
 * recalculate the income, and then hands Refresh to the clock's update event.
 */
#include "experiments/new_year/shop/magic_snow_timer.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/economy/amber_per_second.h"
#include "events/saves/event_data_wrapper.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"

REGISTER_COMPONENT(MagicSnowTimer);

void MagicSnowTimer::Fields(Binder& b) {
    b("timeText", timeText)("parcticlesEffect", parcticlesEffect)("timerIndicator", timerIndicator);
    b("countdown", countdown);
}

void MagicSnowTimer::Init(Ref<EventDataWrapper> data) {
    eventData = data;
    SetShown(false);
    // On any other event the countdown stays hidden and never listens to the clock.
    if (eventData->GetTypeGameEvent() != TypeGameEvent::NewYear2020)
        return;
    TimeController::Instance().OnUpdateEvent.Add(this, &MagicSnowTimer::Refresh);
    Refresh();
}

void MagicSnowTimer::Refresh() {
    ITimeController& clock = TimeController::Instance();
    const auto timer = clock.GetTimer(TypeTimer::MagicSnowBooster);
    if (!timer)
        return SetShown(false);
    if (timer->IsDone()) {
        // Left in place, the finished timer would be found done again on the next update, and the
        // income recalculated each time.
        clock.DestroyTimer(timer);
        SetShown(false);
        eventData->AmberPerSecond().Calculate();
        return;
    }
    SetShown(true);
    const double left = clock.GetTimeLeft(timer);
    timeText->SetText(GameHelper::GetTimeStringMinutesSeconds(left));
    const double full = timer->GetFullTime();
    // With 30 of 120 seconds left the fill is 0.25; a zero length gives an empty fill instead of a
    // division by zero.
    timerIndicator->SetFillAmount(full > 0 ? static_cast<float>(left / full) : 0);
}

void MagicSnowTimer::SetShown(bool value) {
    countdown->SetActive(value);
    parcticlesEffect->SetActive(value);
}
