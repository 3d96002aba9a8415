/*
 * Switches the station between a docked rocket and a countdown, depending on the mission timer.
 * Refresh picks the state and keeps the timer in missionTimer while it runs; the fixed update then
 * rewrites the time left until the timer is done, and calls Refresh to switch back. Until the
 * player has started a first mission, the docked station also pulses its button.
 */
#include "space/map/rocket_station.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"

REGISTER_COMPONENT(RocketStation);

namespace {

constexpr float pulseScale = 1.1f;
constexpr float pulseTime = 0.6f;
constexpr float pulseHold = 0.4f;

} // namespace

void RocketStation::Fields(Binder& b) {
    b("timerContainer", timerContainer)("timerText", timerText)("missionTextContainer", missionTextContainer);
    b("missionNotification", missionNotification)("missionsGlow", missionsGlow)("missionButton", missionButton);
    b("rocket", rocket);
}

void RocketStation::Refresh() {
    missionTimer = TimeController::Instance().GetTimer(TypeTimer::MissionTimer);
    // A finished timer counts as none, so a null missionTimer means docked everywhere else in the
    // class.
    if (missionTimer && missionTimer->IsDone())
        missionTimer = nullptr;
    const bool isAway = missionTimer != nullptr;
    timerContainer->SetActive(isAway);
    for (const Ref<Node>& whileDocked : {missionTextContainer, missionNotification, missionsGlow, rocket})
        whileDocked->SetActive(!isAway);

    if (isAway) {
        ShowTimeLeft();
        Tween::KillAll(missionButton);
        // Killing the pulse can leave the button anywhere between 1 and 1.1, so its scale is put
        // back by hand.
        missionButton->SetScale(1);
    } else if (!PlayerData::DataProgress().HasStartedFistMission() && !Tween::IsTweening(missionButton)) {
        // Refresh runs often, such as when the last popup closes; the IsTweening test keeps a
        // second pulse from being laid over the first.
        Beckon();
    }
}

void RocketStation::OnFixedUpdate() {
    if (missionTimer)
        missionTimer->IsDone() ? Refresh() : ShowTimeLeft();
}

void RocketStation::ShowTimeLeft() {
    timerText->SetText(
        GameHelper::GetTimeStringLikeTimer(TimeController::Instance().GetTimeLeft(missionTimer), true, true));
}

void RocketStation::Beckon() {
    // One round takes 0.6 + 0.4 + 0.6 = 1.6 seconds and ends at scale 1, where the next begins, so
    // the loop has no jump.
    Tween::Sequence(missionButton)
        .Append(Tween::Scale(missionButton, pulseScale, pulseTime).Eased(Ease::InOutQuart))
        .AppendInterval(pulseHold)
        .Append(Tween::Scale(missionButton, 1, pulseTime).Eased(Ease::OutFlash))
        .Loops(Tween::forever);
}
