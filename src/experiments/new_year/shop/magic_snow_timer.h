#pragma once

#include "engine/scene/node.h"

class EventDataWrapper;
class Image;
class Text;

// The Magic Snow countdown on the New Year's planet. It is also where a finished booster is retired, and the income
// brought back to normal.
class MagicSnowTimer : public Component {
public:
    void Fields(Binder& b) override;

    void Init(Ref<EventDataWrapper> data);

private:
    void Refresh();
    void SetShown(bool value);

    Ref<Text> timeText;
    Ref<Node> parcticlesEffect;
    Ref<Image> timerIndicator;
    // The countdown: the node that holds the text and the indicator.
    Ref<Node> countdown;

    Ref<EventDataWrapper> eventData;
};
