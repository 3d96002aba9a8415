#include "ui/widgets/mega_tap_timer.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"
#include "store/boosters/mega_tap_controller.h"

REGISTER_COMPONENT(MegaTapTimer);

void MegaTapTimer::Fields(Binder& b) {
    b("timeText", timeText);
}

void MegaTapTimer::OnStart() {
    // The clock calls on while the node is hidden, which a frame hook would not.
    TimeController::Instance().OnUpdateEvent.Add(this, &MegaTapTimer::Refresh);
    Refresh();
}

void MegaTapTimer::Refresh() {
    const bool isActive = MegaTapController::IsActive();
    SetActive(isActive);
    if (isActive)
        timeText->SetText(GameHelper::GetTimeStringLikeTimer(MegaTapController::GetTimeLeft(), false, true, true));
}
