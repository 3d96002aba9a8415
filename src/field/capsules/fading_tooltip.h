#pragma once

#include "engine/scene/node.h"

// A hint that fades in, stays for a moment and fades out. Its node has a Group, and is inactive in between.
class FadingTooltip : public Component {
public:
    // Does nothing while it is on show.
    void Show();
};
