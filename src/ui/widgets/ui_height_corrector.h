#pragma once

#include "engine/scene/node.h"

// Stretches a screen's panels over the safe area. In a window that is the whole display, with no banner to avoid.
class UIHeightCorrector : public Component {
public:
    void Fields(Binder& b) override;

    // Both do nothing on a screen without a corrector. Refresh leaves inactive panels as they are.
    static void Refresh();
    static void CorrectPanelSize(Node& panel);

private:
    void OnCreate() override { current = this; }
    void OnStart() override { Refresh(); }

    static inline Ref<UIHeightCorrector> current;
    std::vector<Ref<Node>> panels;
};

// Has its node, or the one named, stretched whenever it is enabled.
class UIHeightPanel : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnEnable() override { UIHeightCorrector::CorrectPanelSize(rect ? *rect : *node); }

    Ref<Node> rect;
};
