#pragma once

#include "ui/popups/base_popup.h"

// Tells the player that something could not be fetched.
class NoInternetPopup : public BasePopup {};
