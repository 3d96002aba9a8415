#pragma once

#include "engine/scene/layout.h"
#include "korrimat/debug/console_history.h"
#include "korrimat/utils/concurrent_queue.h"

#include <set>

class ScrollView;

// The game's log in a window over the game, for development.
class ConsoleOnScreen : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Refresh();
    void ShowLine(int index, std::string text, LogLevel type);

    // What the window's controls do.
    void ToggleVisible();
    void Clear();
    void SetCollapsed(bool collapsed);
    void ToggleType(LogLevel type);

    Ref<Node> window;
    Ref<ScrollView> list;
    Layout line;
    std::string toggleKey = "`";
    bool openOnStart = true;

    ConsoleHistory history;
    std::set<LogLevel> hiddenTypes;
    bool isCollapsed = false;
    bool isStale = false;

    // Any thread may log. The handler comes after the queue, so that it ends first.
    ConcurrentQueue<LogEntry> queuedLogs;
    std::optional<Log::Handler> handler;
};
