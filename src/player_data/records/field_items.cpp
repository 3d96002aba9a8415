/*
 * Ties each saved member of the things on a field to its name in the document; a changed name
 * would no longer match saves already written.
 */
#include "player_data/records/field_items.h"

#include "engine/core/archive.h"

void CapsuleItem::Fields(Archive& a) {
    a("Index", Index);
    a("Position", Position);
}

void StoreBoxItem::Fields(Archive& a) {
    a("Index", Index);
    a("IdCat", IdCat);
    a("IdRegion", IdRegion);
    a("IsPremium", IsPremium);
    a("Position", Position);
}

void CreaturePackBoxElement::Fields(Archive& a) {
    a("Index", Index);
    a("IdCat", IdCat);
    a("IdRegion", IdRegion);
    a("Position", Position);
}

// IsMutant is not listed, so a newly built creature filled from a save has it false.
void CreatureItem::Fields(Archive& a) {
    a("UniqueId", UniqueId);
    a("Id", Id);
    a("IdRegion", IdRegion);
    a("Position", Position);
    a("IsShowedLight", IsShowedLight);
    a("IsLightChest", IsLightChest);
}
