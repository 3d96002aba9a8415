#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

class AbstractOfferPurchaseTab;
class Group;

// A tab at the side of a screen, which is shown and hidden where it stands. Its node needs a Group.
class TabButtonSpript : public Component {
public:
    void Fields(Binder& b) override;
    void Init();

    void ShowButton();
    void HideButton();
    // The handlers of each are dropped when it is raised.
    Event<> TabOpenedEvent;
    Event<> TabHiddenEvent;

    // Only the look: whether it can be seen and pressed.
    void SetEnabled(bool value);

private:
    Ref<Group> canvasGroup;
    Ref<AbstractOfferPurchaseTab> abstractOfferPurchaseTab;
};
