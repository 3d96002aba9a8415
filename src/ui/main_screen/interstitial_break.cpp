/*
 * One gate stands before every showing: no tutorial running, no ad-free purchase and an
 * interstitial already loaded. TakeIfDue and TakeIfDueInEvent then ask CanShowInterstitial as well
 * and have the timer reset; Take does neither.
 */
#include "ui/main_screen/interstitial_break.h"

#include "korrimat/korrimat_locator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/ads/ads_behaviour.h"
#include "tutorial/tutorial_controller.h"

namespace {

// Stops at the first failed condition, so the plugin is asked last.
bool IsAllowed() {
    return !TutorialController::IsTutorialActive() && !PlayerData::DataResources().NoAds() &&
           KorrimatLocator::getPlugin().IsInterstitialLoaded();
}

} // namespace

void InterstitialBreak::TakeIfDue() {
    if (IsAllowed() && AdsBehaviour::CanShowInterstitial())
        AdsBehaviour::ShowInterstitial(/*withResetTimer=*/true, /*fromEvent=*/false);
}

void InterstitialBreak::TakeIfDueInEvent() {
    if (IsAllowed() && AdsBehaviour::CanShowInterstitial())
        AdsBehaviour::ShowInterstitial(/*withResetTimer=*/true, /*fromEvent=*/true);
}

void InterstitialBreak::Take() {
    if (IsAllowed())
        AdsBehaviour::ShowInterstitial(/*withResetTimer=*/false, /*fromEvent=*/false);
}
