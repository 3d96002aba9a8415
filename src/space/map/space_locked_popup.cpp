/*
 * Registers the popup under its name; its behaviour comes from BasePopup.
 */
#include "space/map/space_locked_popup.h"

#include "engine/scene/binder.h"

REGISTER_POPUP(SpaceLockedPopup, "space/locked");
