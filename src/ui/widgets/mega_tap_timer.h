#pragma once

#include "engine/scene/node.h"

class Text;

// Counts the mega tap down, and hides its node while there is none.
class MegaTapTimer : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnStart() override;
    void Refresh();

    Ref<Text> timeText;
};
