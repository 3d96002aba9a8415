/*
 * Draws buttons and turns pointer events into actions and events for buttons, toggles and sliders.
 * A toggle builds on the button's click, and a slider turns the pointer's place into a value. In
 * both, one setter changes the state and its look together, and the input handlers tell listeners
 * only afterwards.
 */
#include "engine/ui/button.h"

#include "engine/tween/tween.h"

REGISTER_WIDGET(Button);
REGISTER_WIDGET(Toggle);
REGISTER_WIDGET(Slider);

namespace {

constexpr Color pressedTint{0.88f, 0.88f, 0.92f};
constexpr float springBackSeconds = 0.18f;

} // namespace

void Button::Fields(Binder& b) {
    Image::Fields(b);
    b("click", click)("disabledSprite", disabledSprite)("pressScale", pressScale)("interactable", interactable);
}

void Button::Draw(Painter& painter, const DrawState& state) {
    const Color tint = down ? color * pressedTint : color;
    // Dimming matters only here; the pointer handlers look at `interactable` alone.
    if (interactable && !dimmed)
        DrawSprite(painter, state, GetSprite(), tint, effect);
    else if (disabledSprite)
        DrawSprite(painter, state, disabledSprite, tint, effect);
    else
        DrawSprite(painter, state, GetSprite(), tint, SpriteEffect::Grey);
}

void Button::OnPointerDown(PointerEvent&) {
    if (!interactable)
        return;
    down = true;
    // A spring-back left from the last release would go on writing the scale and undo the press.
    springingBack.End();
    node->SetPressScale(pressScale);
    PressedEvent.Raise(*this);
}

void Button::OnPointerUp(PointerEvent&) {
    // Does nothing unless a press was accepted. `interactable` is not asked, so a button disabled
    // while held still springs back.
    if (!std::exchange(down, false))
        return;
    const auto setScale = [this](double scale) { node->SetPressScale(static_cast<float>(scale)); };
    // The scope is the target and a member of the button, so the tween cannot outlive the `this`
    // it captures.
    Tween::Value(&springingBack, pressScale, 1, springBackSeconds, setScale).Eased(Ease::OutBack).Unscaled();
}

void Button::OnPointerClick(PointerEvent&) {
    if (interactable)
        Clicked();
}

void Button::Clicked() {
    click();
    ClickEvent.Raise();
}

void Toggle::Fields(Binder& b) {
    Button::Fields(b);
    b("on", on)("changed", changed)("onSprite", onSprite)("offSprite", offSprite);
    b.Optional("mark", mark).Optional("knob", knob);
}

void Toggle::OnBound() {
    Button::OnBound();
    SetOn(on);
}

void Toggle::SetOn(bool value) {
    on = value;
    // The off sprite is used only when there is an on sprite.
    if (onSprite)
        SetSprite(on ? onSprite : offSprite);
    if (mark)
        mark->SetActive(on);
    if (knob) {
        const Vec2 place = knob->AnchoredPosition();
        // Only the distance from the anchors counts, not the side the layout chose: an x of -20 or
        // 20 gives 20 when on and -20 when off.
        knob->SetAnchoredPosition({on ? std::abs(place.x) : -std::abs(place.x), place.y});
    }
}

void Toggle::Clicked() {
    // Changed first, so that whoever is told already finds the new state.
    SetOn(!on);
    changed(on);
    ChangedEvent.Raise(on);
    Button::Clicked();
}

void Slider::Fields(Binder& b) {
    Image::Fields(b);
    b("value", value)("changed", changed).Optional("bar", bar).Optional("knob", knob);
}

void Slider::OnBound() {
    Image::OnBound();
    // Also brings a layout's value into range: 1.5 becomes 1.
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    value = Clamp01(newValue);
    if (bar)
        bar->SetFillAmount(value);
    if (knob)
        knob->SetAnchors(Rect::Around({value, 0.5f}, Vec2(0)));
}

void Slider::OnDrag(PointerEvent& event) {
    const Rect track = node->ScreenRect();
    const float before = value;
    // On a track from 100 to 300, a pointer at 150 gives 0.25.
    SetValue((event.position.x - track.min.x) / track.Size().x);
    // Compared after clamping, so dragging on past an end raises nothing more.
    if (value == before)
        return;
    changed(value);
    ChangedEvent.Raise(value);
}
