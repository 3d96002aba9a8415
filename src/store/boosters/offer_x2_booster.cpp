/*
 * Offers double coins for a rewarded video and leaves the wait for a good moment to the lonely
 * popups manager. StartManaging either hands the offer over or, while a double-coins booster runs,
 * listens for its end and comes back through CheckCompliting. The opening handler gives the popup
 * its numbers, and the popup's button plays the video whose payment starts the booster.
 */
#include "store/boosters/offer_x2_booster.h"

#include "engine/core/run_statics.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/ads/rewarded_video.h"
#include "store/boosters/boosters_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/popups/popup_system.h"

#include <fmt/format.h>

REGISTER_POPUP(OfferX2CoinsBoosterPopup, "boosters/offer");

namespace {

constexpr float offeredMultiplier = 2;
constexpr int offeredMinutes = 15;
constexpr float offerDelay = 3;

// Two hex digits a channel, with alpha last: 0.5 makes 127.5, which rounds to 128 and prints as
// 80. Channels have to lie between 0 and 1, as 256 or more would print a third digit and spoil the
// tag.
std::string Coloured(const std::string& text, Color color) {
    const auto byte = [](float channel) { return ToInt(std::round(channel * 255)); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), text);
}

} // namespace

void OfferX2CoinsBoosterPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("offerText", offerText)("tipAllEffectsAreSummed", tipAllEffectsAreSummed);
    b("offerTextPart1", offerTextPart1)("offerTextPart2", offerTextPart2)("offerTextPart3", offerTextPart3);
    b("allEffectsAreSummedTipKey", allEffectsAreSummedTipKey);
    b("multiplyColor", multiplyColor)("minutesColor", minutesColor);
    b.Action("BuyDoubleCoins", this, &OfferX2CoinsBoosterPopup::BuyDoubleCoins);
}

void OfferX2CoinsBoosterPopup::Initializing() {
    Localizator::OnLanguageChanged.Add(this, &OfferX2CoinsBoosterPopup::RefreshText);
    RefreshText();
}

void OfferX2CoinsBoosterPopup::SetData(float multiplier, int boosterMinutes) {
    mulCoins = multiplier;
    minutes = boosterMinutes;
    RefreshText();
}

void OfferX2CoinsBoosterPopup::RefreshText() {
    // Each number goes into its translated part before the colour tag goes round it, so the
    // translation decides where the number stands and the whole part is coloured.
    offerText->SetText(Format("{0} \n{1} {2} ?", Localizator::Translate(offerTextPart1),
                              Coloured(Format(Localizator::Translate(offerTextPart2), mulCoins), multiplyColor),
                              Coloured(Format(Localizator::Translate(offerTextPart3), minutes), minutesColor)));
    tipAllEffectsAreSummed->SetText("(" + Localizator::Translate(allEffectsAreSummedTipKey) + ")");
}

void OfferX2CoinsBoosterPopup::BuyDoubleCoins() {
    // Holds the popup by a Ref and copies the seconds, 900 for 15 minutes, so the booster starts
    // even if the popup has gone by then; only the yes is left out.
    const auto pay = [popup = Ref(this), seconds = minutes * 60] {
        BoostersController::Instance()->StartBooster(TypeBooster::Money2xTimer, seconds);
        if (popup)
            popup->PressYes();
    };
    RewardedVideo::Play(TypeAdWarning::x2CoinsBoosterOffer, {Application(), pay}, {this, &BasePopup::Close});
}

void OfferX2BoosterManager::StartManaging() {
    // Tests and raises the flag in one step, so a second call neither hands over another offer nor
    // adds another listener.
    if (std::exchange(isStarted, true))
        return;
    if (BoostersController::IsBoosterActive(TypeBooster::Money2xTimer))
        return BoostersController::OnBoosterFinished.Add(Application(), &CheckCompliting);
    PopupSystem::Instance().GetLonelyPopupsManager().OpenLonelyPopup<OfferX2CoinsBoosterPopup>(
        Application(), CanStartOffer, OfferPopupOpeningHandler, offerDelay);
}

void OfferX2BoosterManager::Reset() {
    BoostersController::OnBoosterFinished.Remove(Application(), &CheckCompliting);
    isStarted = false;
    numberOffers = 0;
}
FORGOTTEN_WITH_THE_RUN(OfferX2BoosterManager::Reset);

bool OfferX2BoosterManager::CanStartOffer() {
    return !TutorialController::IsTutorialActive() &&
           TutorialController::IsTutorialStepPass(TypeTutorialScenario::TapTeaching) &&
           PlayerData::DataStatistic().CountGotX2Effect() > 0 && RewardedVideo::IsReady();
}

void OfferX2BoosterManager::OfferPopupOpeningHandler(OfferX2CoinsBoosterPopup& popup) {
    // Counted as the popup opens, whatever the answer, so a declined offer also uses up the run's
    // one offer in CheckCompliting.
    ++numberOffers;
    popup.SetData(offeredMultiplier, offeredMinutes);
}

void OfferX2BoosterManager::CheckCompliting(TypeBooster booster) {
    if (booster != TypeBooster::Money2xTimer)
        return;
    BoostersController::OnBoosterFinished.Remove(Application(), &CheckCompliting);
    if (numberOffers > 0)
        return;
    // StartManaging returns at once while the flag is up, so it has to come down first. The
    // listener is already off by now, and StartManaging may add it again.
    isStarted = false;
    StartManaging();
}
