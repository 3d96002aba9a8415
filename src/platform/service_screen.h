#pragma once

#include "engine/core/event.h"
#include "engine/scene/binder.h"
#include "engine/scene/layout.h"

// A screen that belongs to one of the outside services rather than to the game. It lies over everything, outlives the
// game's screens, and keeps touches and keys from the game until it is closed.
class ServiceScreen : public Component {
public:
    template <class T = ServiceScreen>
    static Ref<T> Open(const std::string& layout) {
        const Ref<T> screen = Layout("services/" + layout).Spawn<T>();
        screen->node->KeepAcrossScreens();
        return screen;
    }

    void Fields(Binder& b) override;
    void Close();

    Event<> ClosedEvent;

    // Whether one is on screen, and when that changes: what lies beneath may hide meanwhile.
    static bool AnyShowing() { return showing > 0; }
    static inline Event<> ShowingChangedEvent;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline int showing = 0;
    bool closesOnBack = true;
};
