#pragma once

#include "engine/ui/button.h"

// A button over the field that lets the creatures and things under it have their taps and drags first.
class PhysicsPreferredUIButton final : public Button, public DragHandler {
private:
    void OnPointerClick(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    Ref<Node> dragged;
};
