#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>

// A fault is a mistake of ours, such as an exception that reached the frame loop or a missing sprite. The game goes
// on after one, but a test fails.
enum class LogLevel { Info, Warning, Error, Fault };

// The game's log. Every function may be called from any thread.
namespace Log {

void Write(LogLevel level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Fault, fmt::format(format, std::forward<Args>(args)...));
}

// Lines below this level are not printed to the terminal, and with none nothing is. Handlers still get them.
void SetTerminalLevel(std::optional<LogLevel> lowest);
// While quiet, the terminal shows faults alone. Handlers, such as the bug report's and the console's, get every line.
void SetTerminalQuiet(bool quiet);

// A handler is called on the thread that wrote the line, for as long as it is kept.
class Handler {
public:
    explicit Handler(std::function<void(LogLevel, const std::string&)> function);
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;
    ~Handler();

    const std::function<void(LogLevel, const std::string&)> function;
};

// The faults logged since the last call.
int TakeFaultCount();

} // namespace Log

// Runs game code for the frame loop: an exception becomes a fault, and the game goes on.
template <class F>
void Guarded(F&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Fault("{}", error.what());
    }
}
