#pragma once

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "platform/services.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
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

// Work that would hold up a frame, such as a database that syncs its file, done in order on a thread of its own. Each
// piece answers as Answer does, on the first frame after it has ended. What was given is done before the lane goes.
class Lane {
public:
    Lane();
    Lane(const Lane&) = delete;
    Lane& operator=(const Lane&) = delete;
    ~Lane();

    template <class T, class Work>
    Request<T> Answer(const Owner* owner, T failure, Work work) {
        const Request<T> request;
        struct Outcome {
            std::atomic<bool> isDone = false;
            std::optional<T> result;
            std::string warning;
            std::exception_ptr fault;
        };
        const auto outcome = std::make_shared<Outcome>();
        Post([outcome, failure, work]() mutable {
            try {
                outcome->result = work();
            } catch (const std::runtime_error& error) {
                outcome->warning = error.what();
                outcome->result = failure;
            } catch (...) {
                // Anything else is a fault, which goes to the frame, as it would from work done there.
                outcome->fault = std::current_exception();
            }
            outcome->isDone = true;
        });
        Deliver(
            owner, [outcome] { return outcome->isDone.load(); },
            [outcome, request] {
                if (outcome->fault)
                    std::rethrow_exception(outcome->fault);
                if (!outcome->warning.empty())
                    Log::Warning("{}", outcome->warning);
                request.Finish(std::move(*outcome->result));
            });
        return request;
    }

    // Waits until what was given has been done.
    void Drain();

private:
    void Post(std::function<void()> work);
    static void Deliver(const Owner* owner, std::function<bool()> isDone, std::function<void()> finish);
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any given;
    std::condition_variable_any done;
    std::deque<std::function<void()>> waiting;
    bool isWorking = false;
    std::jthread thread; // Last, so that it ends before what it uses.
};
