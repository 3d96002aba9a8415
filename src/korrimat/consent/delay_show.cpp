#include "korrimat/consent/delay_show.h"

#include "engine/scene/binder.h"

REGISTER_COMPONENT(DelayShow);

void DelayShow::Fields(Binder& b) {
    b("delayShown", delayShown)("delay", delay);
}

void DelayShow::OnEnable() {
    waiting.Stop();
    waiting = StartRoutine(ShowLater());
}

// In real time, so that the wait also ends over a paused game.
Routine DelayShow::ShowLater() {
    SetShown(false);
    co_await RealSeconds(delay);
    SetShown(true);
}

void DelayShow::SetShown(bool shown) const {
    for (const Ref<Node>& held : delayShown)
        held->SetActive(shown);
}
