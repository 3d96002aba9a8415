#include "engine/core/answer_queue.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace {

// Known only to the game's thread.
struct Given {
    Life owner;
    std::function<void()> answer;
    int64_t frame = 0;
    bool byNextFrame = false;
};
std::map<uint64_t, Given> given;
uint64_t lastNumber = 0;

// Told by the threads that do the work.
std::mutex endedUse;
std::condition_variable endedMore;
std::set<uint64_t> ended;

} // namespace

uint64_t AnswerQueue::Give(const Owner* owner, std::function<void()> answer, bool byNextFrame) {
    const uint64_t number = ++lastNumber;
    given.emplace(number, Given{Life(owner), std::move(answer), Time::Frame(), byNextFrame});
    return number;
}

void AnswerQueue::Ended(uint64_t number) {
    {
        const std::scoped_lock lock(endedUse);
        ended.insert(number);
    }
    endedMore.notify_all();
}

void AnswerQueue::Run() {
    const int64_t frame = Time::Frame();
    // What was given on an earlier frame may be answered now; what this frame gives waits for the next.
    const auto isDue = [&](const Given& work) { return work.frame < frame; };
    std::vector<uint64_t> due;
    {
        std::unique_lock lock(endedUse);
        endedMore.wait(lock, [&] {
            return std::ranges::all_of(given, [&](const auto& each) {
                const auto& [number, work] = each;
                return !work.byNextFrame || !isDue(work) || ended.contains(number);
            });
        });
        for (auto next = ended.begin(); next != ended.end();) {
            const auto found = given.find(*next);
            if (found != given.end() && !isDue(found->second)) {
                ++next;
                continue;
            }
            // A number no longer given was forgotten by Clear.
            if (found != given.end())
                due.push_back(*next);
            next = ended.erase(next);
        }
    }
    // The set keeps them in the order given.
    for (const uint64_t number : due) {
        const Given work = std::move(given.at(number));
        given.erase(number);
        if (work.owner.IsAlive())
            Guarded(work.answer);
    }
}

void AnswerQueue::Clear() {
    given.clear();
    const std::scoped_lock lock(endedUse);
    ended.clear();
}
