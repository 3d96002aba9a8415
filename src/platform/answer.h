#pragma once

#include "engine/core/answer_queue.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "platform/services.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>

// How long a call waits for a silent service, unless it has a time-out of its own.
inline constexpr double silenceSeconds = 30;

// Runs `action` on the next frame, or after `seconds` of real time, unless its owner has gone by then.
void Later(const Owner* owner, std::function<void()> action, double seconds = 0);

// How a local service answers a call: on the next frame with what `work` gives, or with `failure` when the service is
// set to fail, has been silent for too long, or `work` throws.
template <class T, class Work>
Request<T> Answer(const Owner* owner, Service service, T failure, Work work) {
    const Request<T> request;
    const ServiceMode mode = Services::Mode(service);
    const auto finish = [=]() mutable {
        T result = failure;
        try {
            if (mode == ServiceMode::Ok || mode == ServiceMode::Pending)
                result = work();
        } catch (const std::runtime_error& error) {
            Log::Warning("{}", error.what());
        }
        request.Finish(std::move(result));
    };
    Later(owner, finish, mode == ServiceMode::Silent ? silenceSeconds : 0);
    return request;
}

// How a lane answers. Whenever its work ends, on the first frame after that; or on the very next frame after the
// work was given, always, which that frame waits for: so a test or a script on a virtual clock gets the same answers
// on the same frames every time.
enum class LaneMode { WhenDone, ByNextFrame };

// Work that would hold up a frame, such as a database that syncs its file, done in order on a thread of its own. Each
// piece is answered at the frame's one point for such answers (AnswerQueue), as its mode says. What was given is
// done before the lane goes.
class Lane {
public:
    explicit Lane(LaneMode mode = LaneMode::WhenDone);
    Lane(const Lane&) = delete;
    Lane& operator=(const Lane&) = delete;
    ~Lane();

    // `work` runs on the lane's thread, and must use only what it was given; what it gives, or `failure` when it
    // throws a runtime_error, finishes the request on the game's thread. Anything else it throws is a fault there.
    template <class T, class Work>
    Request<T> Answer(const Owner* owner, T failure, Work work) {
        const Request<T> request;
        struct Outcome {
            std::optional<T> result;
            std::string warning;
            std::exception_ptr fault;
        };
        const auto outcome = std::make_shared<Outcome>();
        const uint64_t number = AnswerQueue::Give(
            owner,
            [outcome, request] {
                if (outcome->fault)
                    std::rethrow_exception(outcome->fault);
                if (!outcome->warning.empty())
                    Log::Warning("{}", outcome->warning);
                request.Finish(std::move(*outcome->result));
            },
            mode == LaneMode::ByNextFrame);
        Post(number, [outcome, failure, work]() mutable {
            try {
                outcome->result = work();
            } catch (const std::runtime_error& error) {
                outcome->warning = error.what();
                outcome->result = failure;
            } catch (...) {
                outcome->fault = std::current_exception();
            }
        });
        return request;
    }

    LaneMode Mode() const { return mode; }

    // Waits until what was given has been done, and says so in the log when that takes long. Only for an end, such
    // as quitting, or an import that must be on the disk before the game goes on: a frame of play never waits here.
    // `what` names the work for the log.
    void Drain(std::string_view what);

    // For tests: each piece of work takes at least this long, as on a disk that has almost stopped.
    void SlowDown(double secondsAPiece) { slowness = secondsAPiece; }

private:
    void Post(uint64_t number, std::function<void()> work);
    void Work(const std::stop_token& stop);

    const LaneMode mode;
    std::atomic<double> slowness = 0;
    std::mutex mutex;
    std::condition_variable_any given;
    std::condition_variable_any done;
    struct Piece {
        uint64_t number = 0;
        std::function<void()> work;
    };
    std::deque<Piece> waiting;
    bool isWorking = false;
    std::jthread thread; // Last, so that it ends before what it uses.
};
