#include "store/diamond_store/diamond_payment.h"

#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/diamond_store/no_diamonds_popup.h"

namespace {

// Null when the offer is on the screen already, so that a second press does not stack another.
Ref<NoDiamondsPopup> OfferDiamonds() {
    PopupController& popups = PopupSystem::Instance();
    return popups.IsPopupOpened<NoDiamondsPopup>() ? nullptr : popups.OpenPopup<NoDiamondsPopup>();
}

} // namespace

bool DiamondPayment::Pay(double price) {
    if (PlayerData::DataResources().RemoveMoney(price, TypeMoney::Diamond))
        return true;
    OfferDiamonds();
    return false;
}

bool DiamondPayment::Pay(double price, BasePopup& opener, void (*reopen)()) {
    if (PlayerData::DataResources().RemoveMoney(price, TypeMoney::Diamond))
        return true;
    opener.Close();
    if (const Ref<NoDiamondsPopup> offer = OfferDiamonds())
        offer->NoEvent.Add(Application(), reopen);
    return false;
}
