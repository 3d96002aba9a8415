#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "ui/sound/sound_name.h"

// One drop of the New Year currency on the main field. It falls in, or simply lies there, and pulses until a tap or
// the start of a drag picks it up. The node stays where the drop rests; `body` falls, flips and rises within it.
class SpecialCurrencyObject : public Component, public ClickHandler, public DragHandler {
public:
    void Fields(Binder& b) override;

    // With the animation it falls from above the screen, and cannot be picked up until it has bounced.
    void Show(Vec2 position, bool withAnim);
    // Fades away for a change of region; the event comes at the end.
    void HideCapsule(float timeHidding);

    bool IsBlocked() const { return isBlocked; }
    void BlockCapsule() { isBlocked = true; }
    void UnblockCapsule() { isBlocked = false; }

    // Each is raised once at most in a stay on the field.
    Event<Ref<SpecialCurrencyObject>> ObjectHidEvent;
    Event<Ref<SpecialCurrencyObject>> ObjectFallenEvent;
    Event<Ref<SpecialCurrencyObject>> ObjectOpenedEvent;

private:
    void OnPointerClick(PointerEvent&) override { PlayPickUpAnimation(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent&) override {}

    void EndAnimationFalling();
    void Rest();
    void PlayPickUpAnimation();
    void ClickHandler();

    Ref<Node> body;
    Ref<Group> group;
    SoundName openObjectSound;
    float pulseKoefEndScale = 1.2f;
    float pulseKoefSpeed = 1;

    Scope stay; // Owns the tweens of the present stay on the field.
    bool isBlocked = false;
};
