#pragma once

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "platform/services.h"

#include <functional>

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
