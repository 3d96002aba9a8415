#pragma once

#include "engine/scene/component.h"
#include "korrimat/utils/concurrent_queue.h"

// Runs, on the main thread, what other threads hand to it.
class MainThreadDispatcher : public Component {
public:
    // For the main thread only. The dispatcher is made on first use, and outlives every screen.
    static MainThreadDispatcher& Instance();
    static bool Exists() { return instance != nullptr; }

    // For any thread. The work starts with the next frame's update, in the order it came.
    void Enqueue(Routine routine) { waiting.Enqueue(std::move(routine)); }
    void Enqueue(std::function<void()> action);

private:
    void OnCreate() override;
    void OnUpdate() override;

    static inline Ref<MainThreadDispatcher> instance;
    ConcurrentQueue<Routine> waiting;
};
