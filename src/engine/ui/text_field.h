#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"

class Text;

// A line that the player types into. A tap gives it the keyboard; Enter, the back key or a tap elsewhere ends that.
class TextField final : public Image, public ClickHandler {
public:
    TextField() { blocksInput = true; }
    void Fields(Binder& b) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    void Focus();
    bool HasFocus() const { return focused; }

    // Raised when the player has changed the text.
    Event<const std::string&> ChangedEvent;
    // Raised when the field gives the keyboard back.
    Event<> EditEndedEvent;

private:
    void OnBound() override;
    void OnUpdate() override;
    void OnPress(Vec2 position);
    void OnDisable() override { Blur(); }
    void OnPointerClick(PointerEvent&) override { Focus(); }

    void Blur();
    void Edit(std::string_view value);
    void Show();

    std::string text;
    size_t maxLength = 64;
    Ref<Text> label;
    Ref<Node> placeholder;
    bool focused = false;
};
