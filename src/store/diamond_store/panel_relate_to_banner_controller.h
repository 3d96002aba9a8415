#pragma once

#include "engine/scene/node.h"

// Fits panels into the room that a banner ad leaves. The game shows none, so that is the whole screen.
class PanelRelateToBannerController : public Component {
public:
    void Fields(Binder& b) override;

    // The last one made.
    static Ref<PanelRelateToBannerController> Current() { return current; }
    void Refresh();

private:
    void OnCreate() override { current = this; }
    void OnStart() override { Refresh(); }

    static inline Ref<PanelRelateToBannerController> current;

    std::vector<Ref<Node>> panels;
};
