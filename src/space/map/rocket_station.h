#pragma once

#include "engine/scene/component.h"

#include <memory>

class Text;
class TimerObject;

// The map's button for missions. It counts down while a rocket is away and calls for attention while none is.
class RocketStation : public Component {
public:
    void Fields(Binder& b) override;

    void Refresh();

private:
    void OnFixedUpdate() override;
    void ShowTimeLeft();
    void Beckon();

    Ref<Node> timerContainer;
    Ref<Text> timerText;
    Ref<Node> missionTextContainer;
    Ref<Node> missionNotification;
    Ref<Node> missionsGlow;
    Ref<Node> missionButton;
    Ref<Node> rocket;
    std::shared_ptr<TimerObject> missionTimer; // Only while it runs.
};
