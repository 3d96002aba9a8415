/*
 * Puts a box in its place on the field and animates it.
 */
#include "field/boxes/store_box.h"

#include "engine/scene/binder.h"
#include "engine/tween/clip_player.h"
#include "field/geometry/cats_life_zone.h"

REGISTER_COMPONENT(StoreBox);

void StoreBox::Fields(Binder& b) {
    FieldItem::Fields(b);
    b("clips", clips);
}

void StoreBox::Show(int recordIndex, Vec3 position) {
    Place(recordIndex, Vec2(position), EntityOrder::StoreBox);
    // The loop is started from the callback, so the box does not fidget before it has appeared.
    clips->Play("appear", {this, [this] { clips->Loop("fidget"); }});
}
