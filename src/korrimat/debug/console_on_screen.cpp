/*
 * Log lines travel from the handler through a queue into the history, and from there into the list
 * of labels. OnUpdate does both later steps, so the history and the labels are touched on the
 * updating side alone, whichever thread logged. The controls change only the state and mark the
 * list stale, and the next update with an open window redraws it.
 */
#include "korrimat/debug/console_on_screen.h"

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace {

// A list this near to its end counts as being there.
constexpr float bottomTolerance = 0.001f;

Color ColorOf(LogLevel type) {
    if (type == LogLevel::Info)
        return Color::White();
    return Color::Hex(type == LogLevel::Warning ? 0xffe27a : 0xff6b6b);
}

// Moves the console's window by its title bar.
class ConsoleTitleBar : public Component, public DragHandler {
public:
    void Fields(Binder& b) override { b("window", window); }

private:
    // The event's delta is added to the present position, so the window keeps its distance from
    // the pointer.
    void OnDrag(PointerEvent& event) override { window->SetScreenPosition(window->ScreenPosition() + event.delta); }

    Ref<Node> window;
};

} // namespace

REGISTER_COMPONENT(ConsoleOnScreen);
REGISTER_COMPONENT(ConsoleTitleBar);

void ConsoleOnScreen::Fields(Binder& b) {
    b("window", window)("list", list)("line", line)("toggleKey", toggleKey)("openOnStart", openOnStart);
    b("restrictLogCount", history.restrictLogCount)("maxLogCount", history.maxLogCount);
    b.Action("ToggleVisible", this, &ConsoleOnScreen::ToggleVisible);
    b.Action("Clear", this, &ConsoleOnScreen::Clear);
    b.Action("SetCollapsed", this, &ConsoleOnScreen::SetCollapsed);
    b.Action("ToggleType", this, &ConsoleOnScreen::ToggleType);
}

void ConsoleOnScreen::OnCreate() {
    window->SetActive(openOnStart);
}

void ConsoleOnScreen::OnEnable() {
    // This may run on the thread that logs, so it does no more than queue the line.
    handler.emplace([this](LogLevel type, const std::string& message) { queuedLogs.Enqueue({type, message}); });
    Input::TypedEvent.Add(this, [this](std::string_view typed) {
        if (typed == toggleKey)
            ToggleVisible();
    });
}

void ConsoleOnScreen::OnDisable() {
    handler.reset();
    Input::TypedEvent.Remove(this);
}

void ConsoleOnScreen::OnUpdate() {
    while (std::optional<LogEntry> entry = queuedLogs.TryDequeue()) {
        history.Add(std::move(*entry));
        isStale = true;
    }
    // The order of the two tests matters: while the window is hidden the flag is not consumed, so
    // whatever changed meanwhile is drawn once it opens.
    if (window->IsActive() && std::exchange(isStale, false))
        Refresh();
}

void ConsoleOnScreen::Refresh() {
    const Ref<Node> lines = list->Content();
    // Asked before the lines change, since new ones would move the position. Content that fits
    // into the list counts as being at the bottom, where the vertical position is 0.
    const bool wasAtBottom = lines->Size().y <= list->node->Size().y || list->NormalizedPosition().y < bottomTolerance;

    int shown = 0;
    for (const LogEntry& entry : history.Logs()) {
        if (hiddenTypes.contains(entry.type))
            continue;
        const std::string text = entry.GetTruncatedMessage() + (isCollapsed ? fmt::format("  [{}]", entry.count) : "");
        // An entry with a count of 3 gives three equal lines, or a single one ending in "[3]" when
        // collapsed.
        for (int copies = isCollapsed ? 1 : entry.count; copies > 0; --copies)
            ShowLine(shown++, text, entry.type);
    }
    // Earlier refreshes may have left more labels than are needed now. The surplus goes from the
    // end, as the first ones have just been reused.
    while (lines->ChildCount() > shown)
        lines->Child(lines->ChildCount() - 1)->Destroy();

    if (wasAtBottom) {
        // The new lines must be laid out before scrolling, so that 0 means the end of the new
        // content.
        Scene::Arrange();
        list->SetVerticalPosition(0);
    }
}

void ConsoleOnScreen::ShowLine(int index, std::string text, LogLevel type) {
    const Ref<Node> lines = list->Content();
    const Ref<Text> label = index < lines->ChildCount() ? lines->Child(index)->Get<Text>() : line.Spawn<Text>(lines);
    label->SetText(std::move(text));
    label->color = ColorOf(type);
}

void ConsoleOnScreen::ToggleVisible() {
    window->SetActive(!window->IsActive());
}

void ConsoleOnScreen::Clear() {
    history.Clear();
    isStale = true;
}

void ConsoleOnScreen::SetCollapsed(bool collapsed) {
    isCollapsed = collapsed;
    isStale = true;
}

void ConsoleOnScreen::ToggleType(LogLevel type) {
    // Erasing reports whether the type was hidden; if it was not, it becomes hidden now.
    if (!hiddenTypes.erase(type))
        hiddenTypes.insert(type);
    isStale = true;
}
