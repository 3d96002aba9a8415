#pragma once

#include "engine/core/routine.h"

#include <bitset>
#include <memory>

class Binder;
class Node;

enum class FrameHook { FixedUpdate, Update, LateUpdate };

// A piece of behaviour on a node. Derive from it, list what a layout may set in Fields, and override the hooks needed.
class Component : public Owner {
public:
    using Factory = std::unique_ptr<Component> (*)();

    Component();

    // The fields that a layout sets and a copy takes over, and the actions that its buttons may name.
    virtual void Fields(Binder&) {}

    // A component that is switched off gets no frame hooks, but its routines, tweens and subscriptions go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }
    bool IsActiveAndEnabled() const { return running; }

    // Shorthand for the node's own.
    void SetActive(bool active);

    // These routines also end when the node is deactivated. None starts on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines() { Routines::StopAll(this); }

    // Takes the component off its node. It is disabled at once, and gone at the end of the frame.
    void Remove();

    Node* const node;

protected:
    // Once, when the node is first active; its fields were bound before. Of nodes made together, all OnCreate and
    // OnEnable hooks run before any OnStart, which comes just before the component's first frame.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}

    // Every frame or fixed step while enabled. An override must not call these: running one tells the scene that the
    // component has no use for it.
    virtual void OnFixedUpdate() { unused.set(static_cast<size_t>(FrameHook::FixedUpdate)); }
    virtual void OnUpdate() { unused.set(static_cast<size_t>(FrameHook::Update)); }
    virtual void OnLateUpdate() { unused.set(static_cast<size_t>(FrameHook::LateUpdate)); }

    // OnDestroy comes only to a component that had its OnCreate. Subscriptions and tweens end without its help.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The game goes to the background or returns; and, after a last pause, quits.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // For widgets: a layout or a copy has set the fields. It comes whether or not the node is active.
    virtual void OnBound() {}

private:
    friend class Node;
    friend class Scene;
    friend class Binder;

    // Runs whichever hooks bring the component in line with its switch and its node.
    void Sync();

    static inline Node* nodeBeingServed = nullptr;

    Factory factory = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool removed = false;
    std::bitset<3> unused;
    std::bitset<3> listed;
};
