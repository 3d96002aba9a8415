#pragma once

#include "engine/scene/component.h"

#include <string>

class Text;
struct SeasonInfo;

// Counts down the season of the event that was running when it was enabled, and stops at zero.
class GameEventTimer : public Component {
public:
    void Fields(Binder& b) override;

    // Until the season starts, or else until it ends, as in "1 d 3 h".
    static std::string TimeLeftText(const SeasonInfo& season);

private:
    void OnEnable() override;
    void OnDisable() override { counting.End(); }

    Ref<Text> timerText;
    Scope counting;
};
