#pragma once

#include "engine/core/callback.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

// Tells a handler's function from others, so that it can be removed by naming it again. Lambdas all look alike.
class HandlerKey {
public:
    HandlerKey() = default;

    template <class F>
    explicit HandlerKey(const F& function) {
        if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>)
            std::memcpy(bytes.data(), &function, sizeof function);
    }

    bool operator==(const HandlerKey&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> bytes{};
};

// A list of handlers, called at once and in the order they were added. A raise calls the handlers that were there
// when it began, except those whose owner has gone since; an exception passes through to the raiser.
template <class... Args>
class Event {
public:
    // Subscribing. The same handler may be added twice, and then runs twice.
    template <class O, class F>
    void Add(const O& owner, F function) {
        const HandlerKey key(function);
        Edit().push_back({{owner, std::move(function)}, key});
    }
    void Add(Callback<Args...> callback) { Edit().push_back({std::move(callback)}); }

    // Subscribes a function unless this owner has subscribed it already, as a start that runs again would.
    template <class F>
    void Hook(const Owner* owner, F function) {
        if (!Holds(owner, function))
            Add(owner, function);
    }

    // Subscribes to the next raise only.
    template <class O, class F>
    void Once(const O& owner, F function) {
        Add(owner, std::move(function));
        handlers->back().spent = std::make_shared<bool>(false);
    }

    // Unsubscribing: the last copy of one handler, all of an owner's, or everybody's. Removing what is absent is fine.
    template <class F>
    void Remove(const Owner* owner, F function) {
        static_assert(std::is_member_function_pointer_v<F> || std::is_pointer_v<F>, "Remove a lambda by its owner");
        List& list = Edit();
        const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Handler& handler) {
            return handler.callback.BelongsTo(owner) && handler.key == HandlerKey(function);
        });
        if (found != list.rend())
            list.erase(std::next(found).base());
    }
    void Remove(const Owner* owner) {
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.callback.BelongsTo(owner); });
    }
    void Clear() { handlers.reset(); }

    // The handlers there now, to be raised later: one added meanwhile is not among them, one whose owner has gone is
    // left out, and one that runs once runs once in all.
    Event Snapshot() const {
        Event copy;
        copy.handlers = handlers;
        return copy;
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers;
        if (!snapshot)
            return;
        for (const Handler& handler : *snapshot) {
            if (!handler.spent || !std::exchange(*handler.spent, true))
                handler.callback(args...);
        }
    }

    // Asking: whether this owner has subscribed this function, whether anybody waits, and how many of an owner's wait.
    template <class F>
    bool Holds(const Owner* owner, F function) const {
        static_assert(std::is_member_function_pointer_v<F> || std::is_pointer_v<F>, "A lambda is known by its owner");
        return handlers && std::ranges::any_of(*handlers, [&](const Handler& handler) {
                   return !handler.IsOver() && handler.callback.BelongsTo(owner) && handler.key == HandlerKey(function);
               });
    }
    bool HasHandlers() const { return handlers && !std::ranges::all_of(*handlers, &Handler::IsOver); }
    std::ptrdiff_t CountOf(const Owner* owner) const {
        if (!handlers)
            return 0;
        return std::ranges::count_if(
            *handlers, [&](const Handler& handler) { return !handler.IsOver() && handler.callback.BelongsTo(owner); });
    }

private:
    struct Handler {
        Callback<Args...> callback;
        HandlerKey key = {};
        std::shared_ptr<bool> spent = nullptr;

        bool IsOver() const { return !callback || (spent && *spent); }
    };
    using List = std::vector<Handler>;

    // The list, copied first if a raise is walking it, and rid of handlers that have ended.
    List& Edit() {
        if (!handlers)
            handlers = std::make_shared<List>();
        else if (handlers.use_count() > 1)
            handlers = std::make_shared<List>(*handlers);
        std::erase_if(*handlers, [](const Handler& handler) { return handler.IsOver(); });
        return *handlers;
    }

    std::shared_ptr<List> handlers;
};
