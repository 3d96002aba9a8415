#include "korrimat/utils/main_thread_dispatcher.h"

#include "engine/scene/binder.h"

REGISTER_COMPONENT(MainThreadDispatcher);

namespace {

Routine Invoke(std::function<void()> action) {
    action();
    co_return;
}

} // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (!instance)
        Node::Create("MainThreadDispatcher")->Add<MainThreadDispatcher>();
    return *instance;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    Enqueue(Invoke(std::move(action)));
}

void MainThreadDispatcher::OnCreate() {
    if (instance)
        return;
    instance = this;
    node->KeepAcrossScreens();
}

// No lock is held while the work runs, so it may queue more, which then starts in this frame too.
void MainThreadDispatcher::OnUpdate() {
    while (std::optional<Routine> routine = waiting.TryDequeue())
        StartRoutine(std::move(*routine));
}
