#pragma once

#include "engine/scene/component.h"

class Group;
class ScrollView;

// Zooms the map about the middle of the screen, by a pinch or the mouse wheel.
class ZoomInOut : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetPinching(bool value);
    void Apply(float scale);

    Ref<ScrollView> Scroll;
    Ref<Group> objects;
    Ref<Node> blocker;
    float zoomSpeed = 0.001f; // For each canvas unit that the fingers part.
    float target = 1;
    bool isPinching = false;
};
