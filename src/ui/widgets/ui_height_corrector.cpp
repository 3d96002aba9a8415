/*
 * Sets the anchors of panels to the safe area, either for the current corrector's list or for one
 * panel by itself. The corrector created last is the current one.
 */
#include "ui/widgets/ui_height_corrector.h"

#include "engine/scene/binder.h"
#include "engine/scene/scene.h"

REGISTER_COMPONENT(UIHeightCorrector);
REGISTER_COMPONENT(UIHeightPanel);

namespace {

// In fractions of the display.
constexpr Rect safeArea{Vec2(0), Vec2(1)};

} // namespace

void UIHeightCorrector::Fields(Binder& b) {
    b.Optional("panels", panels);
}

void UIHeightCorrector::Refresh() {
    if (!current)
        return;
    for (const Ref<Node>& panel : current->panels) {
        // An entry may be unset or its node gone.
        if (panel && panel->IsActiveInTree())
            CorrectPanelSize(*panel);
    }
    // Once for the whole list, after the anchors are set.
    Scene::Arrange();
}

void UIHeightCorrector::CorrectPanelSize(Node& panel) {
    // The corrector only has to exist; the panel need not be in its list.
    if (current)
        panel.SetAnchors(safeArea);
}

void UIHeightPanel::Fields(Binder& b) {
    b.Optional("rect", rect);
}
