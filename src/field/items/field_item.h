#pragma once

#include "engine/core/callback.h"
#include "engine/input/pointer.h"
#include "field/geometry/cats_life_zone.h"
#include "ui/sound/sound_name.h"

// Something that lies on the field until it is tapped open: a capsule or a box. It shows the saved record of its index.
class FieldItem : public Component, public ClickHandler, public DragHandler {
public:
    void Fields(Binder& b) override;

    int Index() const { return index; }
    // The node's own position is the item's foot.
    Vec2 Middle() const { return node->Position() + hitArea->center; }

    // Touches pass through a blocked item.
    bool IsBlocked() const { return !hitArea->IsEnabled(); }
    void Block() { hitArea->SetEnabled(false); }

    // Its present stay on the field, which ends when it begins to fade or returns to its pool. Whatever moves it or
    // waits for it belongs to the stay, so that nothing reaches the object's next use.
    Ref<Scope> Stay() { return &stay; }

protected:
    // Lays it on the field at its feet, opaque and ready for a tap, at its group's depth, and under none of the
    // buttons over the field, where the player could not tap it.
    void Place(int recordIndex, Vec2 feet, EntityOrder group);
    void Unblock() { hitArea->SetEnabled(true); }
    // What a tap does, unless it is blocked.
    void Open();

    // The player has opened it, and it is back in its pool.
    virtual void OnOpened() {}

private:
    friend class FieldItemController;

    // A button that comes over it later, as the wheel's once it is unlocked, sends it on below, as it does creatures.
    void OnFixedUpdate() override;
    void OnPointerClick(PointerEvent&) override { Open(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent&) override {}

    void FadeOut(float seconds, Callback<> onHidden);

    Ref<Group> group;
    Ref<HitArea> hitArea;
    SoundName openSound;

    Scope stay;
    Callback<> opener;
    int index = 0;
    EntityOrder depth = EntityOrder::Capsule;
    bool isFading = false;
};
