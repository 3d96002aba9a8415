#pragma once

#include "field/items/field_item.h"

// A closed box on the field with a creature inside: one from the store, plain or premium, or one of a creature pack.
class StoreBox : public FieldItem {
public:
    void Show(int recordIndex, Vec3 position);
};
