#pragma once

#include "engine/core/event.h"
#include "field/items/field_item_controller.h"

struct StoreBoxItem;

// The boxes on the field in which bought and won creatures arrive.
class StoreBoxesController : public FieldItemController {
public:
    void Fields(Binder& b) override;
    void Init();

    // Does nothing for a box that is on the field already.
    void SendStoreBoxesController(const StoreBoxItem& storeBoxItem);
    void HideStoreBox(float seconds) { HideAll(seconds); }
    void DeactivateAllStoreBoxes() { HideAll(0); }

    // The node of a box that has been put in its place; the index of one that has been opened.
    Event<Ref<Node>> StoreBoxAddedEvent;
    Event<int> StoreBoxOpenedEvent;

private:
    void ReportOpened(const FieldItem& item) override { StoreBoxOpenedEvent.Raise(item.Index()); }

    Layout storeBoxPrefab;
    Layout premiumBoxPrefab;
    int numberOfStoreBox = 10;
};
