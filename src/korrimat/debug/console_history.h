#pragma once

#include "engine/core/log.h"

#include <deque>
#include <string>

// A line of the log, and how often it came in a row.
struct LogEntry {
    static constexpr size_t maxMessageLength = 16382;

    std::string GetTruncatedMessage() const;

    LogLevel type = LogLevel::Info;
    std::string message;
    int count = 1;
};

// What the console has heard, oldest first.
class ConsoleHistory {
public:
    // A line that repeats the last only raises its count.
    void Add(LogEntry entry);
    void Clear() { logs.clear(); }
    const std::deque<LogEntry>& Logs() const { return logs; }

    bool restrictLogCount = false;
    size_t maxLogCount = 1000;

private:
    std::deque<LogEntry> logs;
};
