/*
 * Puts the boxes of bought and won creatures on the field, plain or premium, and announces the
 * node of each new one.
 */
#include "field/boxes/store_boxes_controller.h"

#include "engine/scene/binder.h"
#include "field/boxes/store_box.h"
#include "player_data/records/field_items.h"

REGISTER_COMPONENT(StoreBoxesController);

void StoreBoxesController::Fields(Binder& b) {
    FieldItemController::Fields(b);
    b("storeBoxPrefab", storeBoxPrefab)("premiumBoxPrefab", premiumBoxPrefab)("numberOfStoreBox", numberOfStoreBox);
}

void StoreBoxesController::Init() {
    Stock(storeBoxPrefab, numberOfStoreBox);
    Stock(premiumBoxPrefab, numberOfStoreBox);
}

void StoreBoxesController::SendStoreBoxesController(const StoreBoxItem& storeBoxItem) {
    if (IsShown(storeBoxItem.Index))
        return;
    const Ref<StoreBox> box = Take(storeBoxItem.IsPremium ? premiumBoxPrefab : storeBoxPrefab).As<StoreBox>();
    box->Show(storeBoxItem.Index, storeBoxItem.Position);
    // Raised after Show, so that a listener finds the box placed. A box that was shown already is
    // not announced again.
    StoreBoxAddedEvent.Raise(box->node);
}
