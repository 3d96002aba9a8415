#pragma once

#include "ui/popups/base_popup.h"

// Says that the special currency is short, and where more is to be found.
class NewYearNoSpecialCurrencyPopup : public BasePopup {};

// Says that the New Year's amber box has nothing in it yet.
class NewYearMoneyBoxEmptyPopup : public BasePopup {};
