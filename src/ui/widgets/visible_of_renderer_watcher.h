#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

// Tells when its node's sprite enters or leaves the camera's view.
class VisibleOfRendererWatcher : public Component {
public:
    bool IsVisible() const { return isVisible; }
    Event<bool> VisibleChangedEvent;

private:
    void OnLateUpdate() override;
    void OnDisable() override { SetVisible(false); }
    void SetVisible(bool visible);

    bool isVisible = false;
};
