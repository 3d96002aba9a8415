/*
 * Shows the refunded coins and diamonds, each in a row of its own that is hidden when there is
 * nothing to show.
 */
#include "player_data/cloud/give_back_lost_money_popup.h"

#include "engine/ui/text.h"
#include "game_data/game_helper.h"

REGISTER_POPUP(GiveBackLostMoneyPopup, "saves/refund");

namespace {

void ShowAmount(Node& row, Text& text, double amount) {
    row.SetActive(amount > 0);
    if (amount > 0)
        text.SetText(GameHelper::FormatPrice(amount, true));
}

} // namespace

void GiveBackLostMoneyPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("moneyInfo", moneyInfo)("moneyInfoContainer", moneyInfoContainer);
    b("diamondInfo", diamondInfo)("diamondInfoContainer", diamondInfoContainer);
}

void GiveBackLostMoneyPopup::Init(double money, double diamonds) {
    ShowAmount(*moneyInfoContainer, *moneyInfo, money);
    ShowAmount(*diamondInfoContainer, *diamondInfo, diamonds);
}

void GiveBackLostMoneyPopup::OnOpenWindowComplete() {
    BasePopup::OnOpenWindowComplete();
    // Set after the base's handler, so that nothing done there can turn the back button on again.
    AvailabilityForBackPressing = false;
}
