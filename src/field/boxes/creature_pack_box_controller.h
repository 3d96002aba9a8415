#pragma once

#include "engine/core/event.h"
#include "field/items/field_item_controller.h"

struct CreaturePackBoxElement;

// The boxes on the field in which a creature pack is delivered.
class CreaturePackBoxController : public FieldItemController {
public:
    void Fields(Binder& b) override;

    // Does nothing for a box that is on the field already.
    void SendStoreBoxesController(const CreaturePackBoxElement& storeBoxItem);
    void HideStoreBox(float seconds) { HideAll(seconds); }
    void DeactivateAllBoxes() { HideAll(0); }

    // The box's index.
    Event<int> BoxOpenedEvent;

private:
    void ReportOpened(const FieldItem& item) override { BoxOpenedEvent.Raise(item.Index()); }

    Layout boxPrefab;
};
