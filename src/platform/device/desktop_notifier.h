#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// Shows notifications on the desktop when they fall due. It has a thread of its own, because they are meant for the
// time when the game is in the background and no frame runs. Where the desktop offers none, nothing happens.
class DesktopNotifier {
public:
    struct Note {
        std::string title;
        std::string message;
        bool sound = false;
        std::chrono::system_clock::time_point due;
    };

    void Schedule(int slot, Note note);
    void Cancel(int slot);
    void ClearShown();

private:
    void Run(std::stop_token stop);
    template <class F>
    void Change(F change);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::map<int, Note> waiting;
    bool mustClear = false;
    bool changed = false;
    std::jthread thread{[this](std::stop_token stop) { Run(stop); }};
};
