#pragma once

#include "engine/scene/component.h"

// Each time its node is shown, it holds some nodes back for a moment.
class DelayShow : public Component {
public:
    void Fields(Binder& b) override;

    bool IsWaiting() const { return waiting.IsRunning(); }

private:
    void OnEnable() override;
    Routine ShowLater();
    void SetShown(bool shown) const;

    std::vector<Ref<Node>> delayShown;
    float delay = 1;
    RoutineHandle waiting;
};
