/*
 * Shows or hides a side tab and tells its listeners. Each event is swapped for an empty one before
 * it is raised, so a handler hears it once and has to subscribe again, which it may do during the
 * call itself.
 */
#include "store/offers/tab_button_spript.h"

#include "engine/render/graphic.h"
#include "store/offers/abstract_offer_purchase.h"

REGISTER_COMPONENT(TabButtonSpript);

void TabButtonSpript::Fields(Binder& b) {
    b("canvasGroup", canvasGroup).Optional("abstractOfferPurchaseTab", abstractOfferPurchaseTab);
}

void TabButtonSpript::Init() {
    SetActive(false);
    if (abstractOfferPurchaseTab)
        abstractOfferPurchaseTab->Init(*this);
}

void TabButtonSpript::ShowButton() {
    SetActive(true);
    SetEnabled(true);
    std::exchange(TabOpenedEvent, {}).Raise();
}

// Inactive, it leaves its place in a column to the others.
void TabButtonSpript::HideButton() {
    SetActive(false);
    SetEnabled(false);
    std::exchange(TabHiddenEvent, {}).Raise();
}

void TabButtonSpript::SetEnabled(bool value) {
    canvasGroup->alpha = value ? 1 : 0;
    canvasGroup->interactable = value;
}
