/*
 * Init records the parent and layout that later moves restore, so it must run before the first of
 * them.
 */
#include "ui/effects/unblur_ui_element.h"

#include "engine/scene/binder.h"
#include "field/planet_level/merge_scale_controller.h"

REGISTER_COMPONENT(UnblurUiElement);

void UnblurUiElement::Init() {
    parentDefault = node->Parent();
    scale = node->Scale();
    position = node->AnchoredPosition();
    size = node->SizeDelta();
    pivot = node->Pivot();
}

void UnblurUiElement::SetNewParent(Ref<Node> newParent) {
    if (node->Parent() == newParent)
        return;
    node->SetParent(newParent);
    // The values noted in Init are written back, not the current ones, so layout changes made
    // since then are lost.
    node->SetScale(scale);
    node->SetPivot(pivot);
    node->SetSizeDelta(size);
    node->SetAnchoredPosition(position);
    MergeScaleController::Refresh();
}
