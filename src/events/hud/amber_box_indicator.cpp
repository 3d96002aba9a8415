/*
 * Switches the button between its full and empty looks by the amount given to Refresh, and passes
 * clicks to the callback set in Init.
 */
#include "events/hud/amber_box_indicator.h"

#include "engine/scene/binder.h"

REGISTER_COMPONENT(AmberBoxIndicator);

namespace {

constexpr double mostThatLooksEmpty = 60;

} // namespace

void AmberBoxIndicator::Fields(Binder& b) {
    b("whileFull", whileFull)("emptyEyes", emptyEyes).Action("OpenAmberBox", this, &AmberBoxIndicator::OpenAmberBox);
}

void AmberBoxIndicator::Init(Callback<> onClick) {
    onIndicatorClick = std::move(onClick);
    SetActive(true);
}

// An amount of 60 still looks empty, 61 looks full.
void AmberBoxIndicator::Refresh(double amount) {
    const bool isFull = amount > mostThatLooksEmpty;
    for (Node* shown : whileFull)
        shown->SetActive(isFull);
    emptyEyes->SetActive(!isFull);
}
