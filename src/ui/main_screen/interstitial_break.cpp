#include "ui/main_screen/interstitial_break.h"

#include "korrimat/korrimat_locator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "tutorial/tutorial_controller.h"

namespace {

bool IsAllowed() {
    return !TutorialController::IsTutorialActive() && !PlayerData::DataResources().NoAds() &&
           KorrimatLocator::getPlugin().IsInterstitialLoaded();
}

} // namespace

void InterstitialBreak::TakeIfDue() {
    if (!IsAllowed())
        return;
    // TODO(store): if AdsBehaviour::CanShowInterstitial, ShowInterstitial(withResetTimer true, fromEvent false).
}

void InterstitialBreak::Take() {
    if (!IsAllowed())
        return;
    // TODO(store): AdsBehaviour::ShowInterstitial(withResetTimer false, fromEvent false).
}
