#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

class Owner;

// Tells whether an owner still exists, and may be kept for longer than it does. For the main thread only.
class Life {
public:
    Life() = default;
    explicit Life(const Owner* owner);
    Life(const Life& other) : cell(other.cell) { Hold(); }
    Life(Life&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(cell, other.cell);
        return *this;
    }
    ~Life();

    bool IsAlive() const { return cell && cell->alive; }
    bool Is(const Owner* owner) const;

    // How many owners are watched, by a subscription, routine, tween or Ref, or still were when they went. What keeps
    // growing while play goes round is a leak.
    static int WatchedCount();

private:
    friend class Owner;

    struct Cell {
        int holders = 1;
        bool alive = true;
    };

    void Hold() {
        if (cell)
            ++cell->holders;
    }

    Cell* cell = nullptr;
};

// Anything that subscriptions, tweens, routines and callbacks can belong to: they all end when it does.
// Nodes and components are owners, and a plain class becomes one by deriving from this.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { EndLife(); }

protected:
    // Ends all that belongs to this owner so far, and empties every Ref to it.
    void EndLife();

private:
    friend class Life;

    mutable Life life;
};

// An owner to keep as a member, for work that ends sooner than its object: one use of a pooled creature, say.
class Scope final : public Owner {
public:
    void End() { EndLife(); }
};

// The owner of whatever must outlive every screen.
Owner* Application();

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A checked pointer to an owner. It reads as null once its target is gone, and going through a null one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life(AsOwner(target)), target(target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life(other.life), target(other.Get()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.IsAlive())
            ThrowEmptyRef(typeid(T*));
        return target;
    }

    // The same target as a derived class or an interface; null when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class>
    friend class Ref;

    static const Owner* AsOwner(T* target) {
        if constexpr (std::is_base_of_v<Owner, T>)
            return target;
        else
            return dynamic_cast<const Owner*>(target);
    }

    Life life;
    T* target = nullptr;
};
