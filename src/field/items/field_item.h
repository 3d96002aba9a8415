#pragma once

#include "engine/core/callback.h"
#include "engine/input/pointer.h"
#include "ui/sound/sound_name.h"

// Something that lies on the field until it is tapped open: a capsule or a box. It shows the saved record of its index.
class FieldItem : public Component, public ClickHandler, public DragHandler {
public:
    void Fields(Binder& b) override;

    int Index() const { return index; }

    // A blocked item ignores the player.
    bool IsBlocked() const { return isBlocked; }
    void Block() { isBlocked = true; }

protected:
    // Lays it on the field, opaque and ready for a tap, at the depth that its place already has.
    void Place(int recordIndex, Vec3 position);
    void Unblock() { isBlocked = false; }

    // The player has opened it, and it is back in its pool.
    virtual void OnOpened() {}

    // Owns whatever moves it during one stay on the field, so that nothing of that reaches the next.
    Scope stay;

private:
    friend class FieldItemController;

    void OnPointerClick(PointerEvent&) override { Open(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent&) override {}

    void Open();
    void FadeOut(float seconds, Callback<> onHidden);

    Ref<Group> group;
    SoundName openSound;

    Callback<> opener;
    int index = 0;
    bool isBlocked = false;
    bool isFading = false;
};
