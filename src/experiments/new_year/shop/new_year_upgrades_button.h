#pragma once

#include "engine/scene/node.h"

class EventDataWrapper;
class MainMenuButton;

// The button of the New Year shop on the event's planet. Until the shop has been opened once it calls for attention,
// and it bounces into view each time the player arrives, from the third creature of the collection on.
class NewYearUpgradesButton : public Component {
public:
    void Fields(Binder& b) override;

    void OpenUpgradesPopup();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { waiting.End(); }

    void RefreshState();
    void WaitForCollection();
    void CheckCollection();
    void PopInWhenClear();
    void PopIn();

    Ref<MainMenuButton> button;
    Ref<Node> notificationIcon;
    Ref<Node> animationContainer;

    Ref<EventDataWrapper> eventData;
    Scope waiting; // Owns what waits for the button's first appearance.
};
