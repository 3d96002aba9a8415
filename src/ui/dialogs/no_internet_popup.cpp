/*
 * Ties the popup to its layout; BasePopup supplies the behaviour.
 */
#include "ui/dialogs/no_internet_popup.h"

REGISTER_POPUP(NoInternetPopup, "dialogs/no_internet");
