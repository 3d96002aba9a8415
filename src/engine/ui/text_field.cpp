/*
 * Keeps one string that the player edits and draws it through a label. Focus captures the keys,
 * typed input and Backspace go through Edit, and SetText filters and cuts what Edit hands it. A
 * press or a touch outside the field, any other key, or disabling the field leads to Blur. While
 * the field is focused, OnUpdate calls Show again and again so that the caret can blink.
 */
#include "engine/ui/text_field.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/text/unicode.h"
#include "engine/ui/text.h"

REGISTER_WIDGET(TextField);

void TextField::Fields(Binder& b) {
    Image::Fields(b);
    b("text", text)("maxLength", maxLength)("label", label).Optional("placeholder", placeholder);
}

void TextField::OnBound() {
    Image::OnBound();
    // Otherwise a typed "<b>" would act as markup instead of appearing as written.
    label->SetMarkup(false);
    Input::PressEvent.Add(this, &TextField::OnPress);
    Show();
}

// Before what was pressed hears of it, so that a button beside the field finds the edit ended.
void TextField::OnPress(Vec2 position) {
    if (focused && !node->ScreenRect().Contains(position))
        Blur();
}

void TextField::SetText(std::string_view value) {
    std::u32string letters = DecodeUtf8(value);
    // Control characters, line breaks and tabs among them, go before the cut, so they use up none
    // of maxLength. Cutting decoded letters rather than bytes keeps a multi-byte letter whole.
    std::erase_if(letters, [](char32_t letter) { return letter < U' '; });
    text = EncodeUtf8(letters.substr(0, maxLength));
    Show();
}

void TextField::Focus() {
    focused = true;
    const auto onKey = [this](Input::Key key) {
        if (key != Input::Key::Backspace)
            return Blur();
        // On an empty text the size wraps round to the largest size_t, which substr takes as "up
        // to the end", so the result is empty again and Edit raises nothing.
        const std::u32string letters = DecodeUtf8(text);
        Edit(EncodeUtf8(letters.substr(0, letters.size() - 1)));
    };
    Input::CaptureKeys(this, onKey, [this](std::string_view typed) { Edit(text + std::string(typed)); });
}

void TextField::Blur() {
    // Lets several callers end the same edit while EditEndedEvent is raised once for each focus.
    if (!std::exchange(focused, false))
        return;
    Input::ReleaseKeys(this);
    Show();
    EditEndedEvent.Raise();
}

void TextField::Edit(std::string_view value) {
    // SetText may drop all that was typed, for instance when the field is full, and then nobody is
    // told of a change.
    const std::string before = text;
    SetText(value);
    if (text != before)
        ChangedEvent.Raise(text);
}

void TextField::OnUpdate() {
    if (!focused)
        return;
    const auto beganElsewhere = [this](const Touch& touch) {
        return touch.phase == Touch::Phase::Began && !node->ScreenRect().Contains(touch.position);
    };
    std::ranges::any_of(Input::Touches(), beganElsewhere) ? Blur() : Show();
}

void TextField::Show() {
    // The caret shows for the first half of each second. Text ignores words that it already shows,
    // so calling this on every update lays the label out again only when the caret flips.
    const bool caretShows = focused && std::fmod(Time::Real(), 1) < 0.5;
    if (label)
        label->SetText(caretShows ? text + "|" : text);
    if (placeholder)
        placeholder->SetActive(text.empty() && !focused);
}
