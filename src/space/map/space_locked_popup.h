#pragma once

#include "ui/popups/base_popup.h"

// Says that space is not open to the player yet.
class SpaceLockedPopup : public BasePopup {};
