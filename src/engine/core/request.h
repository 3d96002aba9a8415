#pragma once

#include "engine/core/event.h"

#include <memory>
#include <optional>

// Work that ends on a later frame with a result. Copies share the one request, so whoever does the work keeps a copy
// to finish. A routine gets the result with `co_await request`, anyone else with Then.
template <class T>
class Request {
public:
    bool IsDone() const { return state->result.has_value(); }
    float Progress() const { return IsDone() ? 1 : state->progress; }
    const T& Result() const { return state->result.value(); }
    // Copies of one request are equal.
    bool operator==(const Request& other) const { return state == other.state; }

    // Calls back when the request ends, or at once if it has.
    template <class O, class F>
    void Then(const O& owner, F function) const {
        if (IsDone())
            Callback<const T&>(owner, std::move(function))(Result());
        else
            state->finished.Add(owner, std::move(function));
    }

    // For whoever does the work. Only the first Finish counts.
    void SetProgress(float progress) const { state->progress = progress; }
    void Finish(T result) const {
        if (IsDone())
            return;
        const auto kept = state;
        kept->result = std::move(result);
        std::exchange(kept->finished, {}).Raise(*kept->result);
    }

private:
    struct State {
        std::optional<T> result;
        float progress = 0;
        Event<const T&> finished;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};
