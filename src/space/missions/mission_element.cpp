/*
 * Fills a mission card in one of two states, told apart by whether it holds a timer. Without one
 * it shows the start button and the full duration; with one it shows a bar and a countdown,
 * refreshed at every fixed step until the timer is done.
 */
#include "space/missions/mission_element.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"
#include "space/missions/mission_rewards.h"

REGISTER_COMPONENT(MissionElement);

std::string MissionNameKey(MissionType type) {
    return type == MissionType::RareMission ? "RareMission" : "SimpleMission";
}

void MissionElement::Fields(Binder& b) {
    b("startButton", startButton)("progressBar", progressBar)("fillProgressBar", fillProgressBar);
    b("missionRewards", missionRewards)("timerText", timerText)("missionNameText", missionNameText);
    b("iconMissionImage", iconMissionImage)("backImage", backImage)("simpleBack", simpleBack)("rareBack", rareBack);
    b.Action("PressMisionStart", this, &MissionElement::PressMisionStart);
}

void MissionElement::ShowOffer(const MissionOffer& offer, Sprite icon) {
    // Cleared before Describe, which reads the timer to choose between button and bar.
    timer = nullptr;
    Describe(offer.Type, offer.Rewards, std::move(icon));
    timerText->SetText(GameHelper::GetTimeStringLikeClock(offer.Seconds, false));
}

// The timer must not be null, since ShowTimeLeft reads it straight away.
void MissionElement::ShowFlight(const MissionData& mission, std::shared_ptr<TimerObject> flightTimer, Sprite icon) {
    timer = std::move(flightTimer);
    Describe(mission.MissionType, mission.MissionRewards, std::move(icon));
    ShowTimeLeft();
}

void MissionElement::Describe(MissionType type, const std::vector<MissionRewardData>& rewards, Sprite icon) {
    startButton->SetActive(!timer);
    progressBar->SetActive(timer != nullptr);
    backImage->SetSprite(type == MissionType::RareMission ? rareBack : simpleBack);
    iconMissionImage->SetSprite(std::move(icon));
    missionNameText->SetKey(MissionNameKey(type));
    missionRewards->Show(rewards);
}

void MissionElement::ShowTimeLeft() {
    const ITimeController& clock = TimeController::Instance();
    // A timer already past its end would give a negative time, so the text stops at zero.
    timerText->SetText(GameHelper::GetTimeStringLikeClock(std::max(clock.GetTimeLeft(timer), 0.0), true));
    fillProgressBar->SetFillAmount(timer->GetProgress(clock.GetCurrentTime()));
}

void MissionElement::CheckTimerComplite() {
    if (!timer)
        return;
    ShowTimeLeft();
    if (!timer->IsDone())
        return;
    // Let go before the event, so it is raised once per flight, and a handler that shows a new
    // flight does not have its timer wiped afterwards.
    timer = nullptr;
    MissionIsComplitedEvent.Raise();
}
