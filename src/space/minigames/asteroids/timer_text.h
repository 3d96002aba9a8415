#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class Text;

// Counts the seconds that a burst of taps has won, and takes them off the mission when it has slid away again.
class TimerText : public Component {
public:
    void Fields(Binder& b) override;

    void AddClick();
    // Takes them off at once.
    void ExitEarly();
    // Drops them.
    void ResetCounter();

private:
    void Show();
    void Hide();

    Ref<Text> timerText;
    float yActive = -245;
    float yInactive = -320;

    bool hidden = true;
    int counter = 0;
    Tween slide;
    Tween delayedHide;
};
