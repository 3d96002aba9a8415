#include "platform/answer.h"

namespace {

Routine RunLater(std::function<void()> action, double seconds) {
    if (seconds > 0)
        co_await RealSeconds(seconds);
    else
        co_await NextFrame();
    action();
}

} // namespace

void Later(const Owner* owner, std::function<void()> action, double seconds) {
    Routines::Start(owner, RunLater(std::move(action), seconds));
}

Lane::Lane(LaneMode mode) : mode(mode), thread([this](const std::stop_token& stop) { Work(stop); }) {}

// The thread is told through its stop token, which wakes it however close to its wait the end comes, and it ends
// once what was given is done.
Lane::~Lane() {
    thread.request_stop();
}

void Lane::Post(uint64_t number, std::function<void()> work) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back({number, std::move(work)});
    }
    given.notify_one();
}

void Lane::Work(const std::stop_token& stop) {
    for (;;) {
        Piece next;
        {
            std::unique_lock lock(mutex);
            given.wait(lock, stop, [&] { return !waiting.empty(); });
            if (waiting.empty())
                return;
            next = std::move(waiting.front());
            waiting.pop_front();
            isWorking = true;
        }
        if (const double seconds = slowness; seconds > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        next.work();
        // The work lets go of what it held here, before the frame may take its answer.
        next.work = nullptr;
        AnswerQueue::Ended(next.number);
        {
            const std::scoped_lock lock(mutex);
            isWorking = false;
        }
        done.notify_all();
    }
}

void Lane::Drain(std::string_view what) {
    constexpr auto patience = std::chrono::seconds(1);
    std::unique_lock lock(mutex);
    const auto isDone = [&] { return waiting.empty() && !isWorking; };
    if (done.wait_for(lock, patience, isDone))
        return;
    const auto start = std::chrono::steady_clock::now();
    Log::Warning("Waiting for {} to end", what);
    done.wait(lock, isDone);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start + patience;
    Log::Warning("{} ended after {:.1f} s", what, waited.count());
}
