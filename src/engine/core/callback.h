#pragma once

#include "engine/core/owner.h"

#include <functional>

// A function that belongs to an owner: calling it does nothing once the owner is gone, or when it is empty.
// Write one as {this, &Shop::Refresh} or {this, [this](int id) { ... }}. The function may leave out all arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class O, class F>
    Callback(O* owner, F function) : life(owner) {
        if constexpr (std::is_member_function_pointer_v<F> && std::is_invocable_v<F, O*, Args...>)
            call = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        else if constexpr (std::is_member_function_pointer_v<F>)
            call = [owner, function](Args...) { (owner->*function)(); };
        else if constexpr (std::is_invocable_v<F&, Args...>)
            call = std::move(function);
        else
            call = [function = std::move(function)](Args...) mutable { function(); };
    }

    template <class O, class F>
    Callback(const Ref<O>& owner, F function) : Callback(owner.Get(), std::move(function)) {}

    explicit operator bool() const { return life.IsAlive(); }
    bool BelongsTo(const Owner* owner) const { return life.Is(owner); }

    void operator()(Args... args) const {
        // A copy runs, because a callback often replaces itself.
        if (life.IsAlive())
            std::function<void(Args...)>{call}(std::forward<Args>(args)...);
    }

private:
    Life life;
    std::function<void(Args...)> call;
};
