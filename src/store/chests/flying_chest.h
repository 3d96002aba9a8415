#pragma once

#include "engine/input/pointer.h"
#include "ui/sound/sound_name.h"

// A chest that floats across a field, there to be caught. A derived class says when it flies and what a catch opens;
// its layout is <Node use="chests/flying_chest"> with that class's element, and body="@FlyingChest", inside.
class FlyingChest : public Component, public PressHandler {
public:
    void Fields(Binder& b) override;

    bool IsActiveChest() const { return isActiveChest; }

protected:
    void Fly();
    // Hides it: at the end of a flight, after a catch, or to call a flight off. An override calls this.
    virtual void Rest();
    virtual void OnCaught() = 0;

private:
    void OnPointerDown(PointerEvent&) override;

    Ref<Node> body; // All that is seen and touched. The chest's own node stays active while it waits.
    SoundName openStoreBoxSound{"box_open"};
    // The heights at which it enters on the left and leaves on the right.
    float positionLeftY = -1.6f;
    float positionRightY = 1.6f;

    bool isActiveChest = false;
};
