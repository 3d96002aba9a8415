#pragma once

#include "engine/scene/node.h"

class Text;

// How loudly a badge calls. Glow is for menu buttons only, which light up as a whole.
enum class PriorityNotification { Off = 0, Low = 1, High = 2, Glow = 3 };

// A badge on a button's corner: <Node use="main/notification"/>.
class UINotification : public Component {
public:
    void Fields(Binder& b) override;

    // A high badge gets back to low only through Off. Glow throws.
    virtual void SetPriority(PriorityNotification priority);
    void SetText(std::string text);

private:
    Ref<Node> hightPriorityNotification;
    Ref<Node> lowPriorityNotification;
    Ref<Text> textOfNotification;
    Ref<Node> container;
};
