#include "platform/answer.h"

namespace {

Routine RunLater(std::function<void()> action, double seconds) {
    if (seconds > 0)
        co_await RealSeconds(seconds);
    else
        co_await NextFrame();
    action();
}

// A service answers on a later frame, however quickly the work beside the game was done.
Routine FinishWhenDone(std::function<bool()> isDone, std::function<void()> finish) {
    do
        co_await NextFrame();
    while (!isDone());
    finish();
}

} // namespace

void Later(const Owner* owner, std::function<void()> action, double seconds) {
    Routines::Start(owner, RunLater(std::move(action), seconds));
}

Lane::Lane() : thread([this](const std::stop_token& stop) { Work(stop); }) {}

// The thread is told through its stop token, which wakes it however close to its wait the end comes, and it ends
// once what was given is done.
Lane::~Lane() {
    thread.request_stop();
}

void Lane::Post(std::function<void()> work) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(work));
    }
    given.notify_one();
}

void Lane::Deliver(const Owner* owner, std::function<bool()> isDone, std::function<void()> finish) {
    Routines::Start(owner, FinishWhenDone(std::move(isDone), std::move(finish)));
}

void Lane::Work(const std::stop_token& stop) {
    for (;;) {
        std::function<void()> next;
        {
            std::unique_lock lock(mutex);
            given.wait(lock, stop, [&] { return !waiting.empty(); });
            if (waiting.empty())
                return;
            next = std::move(waiting.front());
            waiting.pop_front();
            isWorking = true;
        }
        next();
        {
            const std::scoped_lock lock(mutex);
            isWorking = false;
        }
        done.notify_all();
    }
}

void Lane::Drain() {
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return waiting.empty() && !isWorking; });
}
