/*
 * Offers the capsule boost and starts it, free, for diamonds or for a video. Initializing fills in
 * the texts and chooses the buttons by the rebalance experiment and by whether a boost is free.
 * The buttons end in GetCapsuleProgressBoost, which decides by itself what is owed, and the popup
 * closes once the boost has begun. A refusal is stamped, which holds back the next classic offer.
 */
#include "field/capsules/capsule_progress_boost_popup.h"

#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "experiments/sinks/new_currency_sinks_helper.h"
#include "korrimat/localization/localizator.h"
#include "store/ads/rewarded_video.h"

REGISTER_POPUP(CapsuleProgressBoostPopup, "field/capsule_boost_popup");

namespace {

using Sinks = NewCurrencySinksHelper;
using Rebalance = MonetizationRebalanceHelper;

// These only fill in the texts and set no speed, so they have to be kept equal to the rate at
// which capsules really come.
constexpr int speedUp = 2;
constexpr int remoteBalanceSpeedUp = 5;

std::string DurationText(int seconds) {
    return Format("{0} {1}", seconds, Localizator::Translate("BoosterBubbleButton"));
}

} // namespace

void CapsuleProgressBoostPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("descriptionText", descriptionText)("factorText", factorText);
    b("generalContainer", generalContainer)("freeButton", freeButton)("buyButton", buyButton)("priceText", priceText);
    b("expContainer", expContainer)("buyButtonExp", buyButtonExp);
    b("rewardButtonText", rewardButtonText)("freeButtonText", freeButtonText);
    b.Action("BuyCapsuleProgressBoost", this, &CapsuleProgressBoostPopup::BuyCapsuleProgressBoost);
    b.Action("ShowVA", this, &CapsuleProgressBoostPopup::ShowVA);
}

void CapsuleProgressBoostPopup::Initializing() {
    Rebalance::SetIsFirstCapsuleBoost(true);
    FillTexts();
    // Asked once, so that of the free and the priced button exactly one is switched on.
    const bool isFree = Sinks::HasFreeCapsuleProgressBoost();
    generalContainer->SetActive(!Rebalance::IsExperimentActive());
    expContainer->SetActive(Rebalance::IsExperimentActive());
    freeButton->SetActive(isFree);
    buyButton->SetActive(!isFree);
    // The rebalanced boost is not sold for diamonds, so this button is there only while a free one
    // is due.
    buyButtonExp->SetActive(isFree);
}

void CapsuleProgressBoostPopup::FillTexts() {
    const int factor = RemoteUpgradeBalanceHelper::IsExperimentActive() ? remoteBalanceSpeedUp : speedUp;
    const char* key = Rebalance::IsExperimentActive()
                          ? "Experiment.New.Currency.Sinks.MessageText.CapsuleProgressBoostWithoutSec"
                          : "Experiment.New.Currency.Sinks.MessageText.CapsuleProgressBoost";
    descriptionText->SetText(Format(Localizator::Translate(key), factor));
    factorText->SetText(Format("×{0}", factor));
    priceText->SetText(Format("{0}", Sinks::capsuleBoostPrice));
    rewardButtonText->SetText(DurationText(Rebalance::GetTimeBoosterForAd()));
    freeButtonText->SetText(DurationText(Rebalance::GetTimeBoosterRewardFree()));
}

void CapsuleProgressBoostPopup::OnPressNo() {
    Sinks::SkipCapsuleProgressBoost();
}

void CapsuleProgressBoostPopup::BuyCapsuleProgressBoost() {
    // Without the test a second tap while the popup closes could pay for another boost. When the
    // payment fails the popup stays open.
    if (!IsClosing() && Sinks::GetCapsuleProgressBoost(false))
        Close();
}

void CapsuleProgressBoostPopup::ShowVA() {
    // The popup may be gone by the time the video ends. The boost is given all the same, and only
    // the closing needs the popup.
    const auto pay = [popup = Ref(this)] {
        Sinks::GetCapsuleProgressBoost(true);
        if (popup)
            popup->Close();
    };
    // The callback is tied to the application and not to the popup, so that closing the popup does
    // not cost the player the reward.
    if (!IsClosing())
        RewardedVideo::Play(TypeAdWarning::CapsuleBooster, {Application(), pay});
}
