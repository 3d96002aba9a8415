#include "ui/effects/unblur_ui_element.h"

#include "engine/scene/binder.h"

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
    node->SetScale(scale);
    node->SetPivot(pivot);
    node->SetSizeDelta(size);
    node->SetAnchoredPosition(position);
    // TODO(field): MergeScaleController::Refresh.
}
