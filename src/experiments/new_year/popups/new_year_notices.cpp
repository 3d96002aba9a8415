/*
 * Registers two notices that add nothing of their own to BasePopup.
 */
#include "experiments/new_year/popups/new_year_notices.h"

REGISTER_POPUP(NewYearNoSpecialCurrencyPopup, "new_year/no_special_currency");
REGISTER_POPUP(NewYearMoneyBoxEmptyPopup, "new_year/money_box_empty");
