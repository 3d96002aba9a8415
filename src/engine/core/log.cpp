/*
 * Passes each line to the terminal and the registered handlers and counts faults, all in one state
 * behind one mutex. Write holds that mutex until the last handler returns, so lines from several
 * threads are handled one at a time, and a slow handler holds up every thread that logs.
 */
#include "engine/core/log.h"

#include "engine/core/names.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace {

struct State {
    // Recursive, because a handler may itself log or register another handler while Write holds
    // the lock on that thread.
    std::recursive_mutex mutex;
    std::vector<const Log::Handler*> handlers;
    std::optional<LogLevel> terminalLevel = LogLevel::Warning;
    bool isTerminalQuiet = false;
    int faults = 0;
};

// Never destroyed, so that statics can still log while the process ends.
State& TheLog() {
    static State* const state = new State;
    return *state;
}

} // namespace

void Log::Write(LogLevel level, const std::string& line) {
    State& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    if (level == LogLevel::Fault)
        ++log.faults;
    const bool isQuieted = log.isTerminalQuiet && level != LogLevel::Fault;
    if (log.terminalLevel && level >= *log.terminalLevel && !isQuieted)
        std::fprintf(stderr, "%s: %s\n", EnumName(level).c_str(), line.c_str());
    // Goes by index because a handler that registers another can move the vector's storage, which
    // would break an iterator.
    for (size_t index = 0; index < log.handlers.size(); ++index)
        log.handlers[index]->function(level, line);
}

void Log::SetTerminalLevel(std::optional<LogLevel> lowest) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().terminalLevel = lowest;
}

void Log::SetTerminalQuiet(bool quiet) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().isTerminalQuiet = quiet;
}

Log::Handler::Handler(std::function<void(LogLevel, const std::string&)> function) : function(std::move(function)) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().handlers.push_back(this);
}

Log::Handler::~Handler() {
    const std::scoped_lock lock(TheLog().mutex);
    std::erase(TheLog().handlers, this);
}

int Log::TakeFaultCount() {
    const std::scoped_lock lock(TheLog().mutex);
    return std::exchange(TheLog().faults, 0);
}
