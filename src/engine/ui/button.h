#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"

// A picture that answers a press at once, and acts on a click. Without a sprite it is an invisible touch area.
class Button : public Image, public PressHandler, public ClickHandler {
public:
    Button() { blocksInput = true; }
    void Fields(Binder& b) override;
    void Draw(Painter& painter, const DrawState& state) override;

    // Out of reach, a button still stops touches. It shows its disabled sprite or, having none, turns grey.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Looks out of reach but still answers: for a price that leads to the store when it cannot be paid.
    bool IsDimmed() const { return dimmed; }
    void SetDimmed(bool value) { dimmed = value; }

    // Raised after the action that the layout names.
    Event<> ClickEvent;
    // Raised when any button goes down, for the game to give it a sound.
    static inline Event<Button&> PressedEvent;

protected:
    virtual void Clicked();

private:
    void OnPointerDown(PointerEvent&) override;
    void OnPointerUp(PointerEvent&) override;
    void OnPointerClick(PointerEvent&) override;

    Action click;
    Sprite disabledSprite;
    float pressScale = 0.94f;
    bool interactable = true;
    bool dimmed = false;
    bool down = false;
    Scope springingBack;
};

// A button that is on or off, and shows which by its sprite, by a mark, or by where its knob is.
class Toggle final : public Button {
public:
    void Fields(Binder& b) override;

    // Setting it from code tells nobody; the player's click does.
    bool IsOn() const { return on; }
    void SetOn(bool value);

    Event<bool> ChangedEvent;

private:
    void OnBound() override;
    void Clicked() override;

    bool on = false;
    Action changed;
    Sprite onSprite;
    Sprite offSprite;
    Ref<Node> mark;
    Ref<Node> knob;
};

// A track along which the player sets a value from 0 to 1.
class Slider final : public Image, public PressHandler, public DragHandler {
public:
    Slider() { blocksInput = true; }
    void Fields(Binder& b) override;

    // Setting it from code tells nobody; the player's finger does.
    float Value() const { return value; }
    void SetValue(float newValue);

    Event<float> ChangedEvent;

private:
    void OnBound() override;
    void OnPointerDown(PointerEvent& event) override { OnDrag(event); }
    void OnDrag(PointerEvent& event) override;

    float value = 0;
    Action changed;
    Ref<Image> bar;
    Ref<Node> knob;
};
