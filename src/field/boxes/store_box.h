#pragma once

#include "field/items/field_item.h"

class ClipPlayer;

// A closed box on the field with a creature inside: one from the store, plain or premium, or one of a creature pack.
class StoreBox : public FieldItem {
public:
    void Fields(Binder& b) override;

    void Show(int recordIndex, Vec3 position);

private:
    Ref<ClipPlayer> clips;
};
