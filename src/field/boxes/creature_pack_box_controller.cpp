/*
 * Puts a creature pack's box on the field: the base controller supplies an object for the prefab,
 * and StoreBox places and animates it, unless that index is shown already.
 */
#include "field/boxes/creature_pack_box_controller.h"

#include "engine/scene/binder.h"
#include "field/boxes/store_box.h"
#include "player_data/records/field_items.h"

REGISTER_COMPONENT(CreaturePackBoxController);

void CreaturePackBoxController::Fields(Binder& b) {
    FieldItemController::Fields(b);
    b("boxPrefab", boxPrefab);
}

void CreaturePackBoxController::SendStoreBoxesController(const CreaturePackBoxElement& storeBoxItem) {
    if (!IsShown(storeBoxItem.Index))
        Take(boxPrefab).As<StoreBox>()->Show(storeBoxItem.Index, storeBoxItem.Position);
}
