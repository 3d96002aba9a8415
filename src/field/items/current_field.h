#pragma once

#include "player_data/wrappers/planet_item_wrapper.h"

// What the field's items and regions keep asking about the planet being played.
namespace CurrentField {

PlanetItemWrapper& Planet();
int Region();
bool IsChangingRegion();
// Whether that region is the current one, and no change is under way.
bool Shows(int idRegion);

// A record that has never been given a place is saved at the very origin, where no depth band puts anything.
bool HasPlace(const MyVector3& position);

} // namespace CurrentField
