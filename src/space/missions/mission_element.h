#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "space/missions/missions.h"

class Image;
class MissionRewards;
class Text;

// The text key of a kind of mission.
std::string MissionNameKey(MissionType type);

// A mission's card: one on offer with its start button, or the one in flight with its countdown.
class MissionElement : public Component {
public:
    void Fields(Binder& b) override;

    void ShowOffer(const MissionOffer& offer, Sprite icon);
    void ShowFlight(const MissionData& mission, std::shared_ptr<TimerObject> flightTimer, Sprite icon);

    void PressMisionStart() { MissionIsStartedEvent.Raise(); }

    Event<> MissionIsStartedEvent;
    Event<> MissionIsComplitedEvent;

private:
    void OnFixedUpdate() override { CheckTimerComplite(); }

    void Describe(MissionType type, const std::vector<MissionRewardData>& rewards, Sprite icon);
    void ShowTimeLeft();
    void CheckTimerComplite();

    Ref<Node> startButton;
    Ref<Node> progressBar;
    Ref<Image> fillProgressBar;
    Ref<MissionRewards> missionRewards;
    Ref<Text> timerText;
    Ref<Text> missionNameText;
    Ref<Image> iconMissionImage;
    Ref<Image> backImage;
    Sprite simpleBack;
    Sprite rareBack;

    std::shared_ptr<TimerObject> timer; // Only while the mission flies.
};
