/*
 * Shows one of two layouts, as the remote balance experiment says, and sets up the store cards
 * beneath the popup.
 */
#include "store/diamond_store/no_diamonds_popup.h"

#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "store/purchasing/store_elem.h"
#include "store/purchasing/store_logic.h"

REGISTER_POPUP(NoDiamondsPopup, "store/no_diamonds");

void NoDiamondsPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("generalContainer", generalContainer)("experimentContainer", experimentContainer);
}

void NoDiamondsPopup::Initializing() {
    const bool isExperiment = RemoteUpgradeBalanceHelper::IsExperimentActive();
    experimentContainer->SetActive(isExperiment);
    generalContainer->SetActive(!isExperiment);
    for (const Ref<StoreElem>& card : node->GetAllInChildren<StoreElem>())
        card->Init();
    // The controller is shared and the listener does not ask what was bought, so a purchase begun
    // elsewhere closes the popup too.
    StoreController::Instance().BuyCompliteEvent.Add(this, &NoDiamondsPopup::Close);
}
