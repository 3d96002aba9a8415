/*
 * Brings the shop button into view and keeps its call for attention in step with HasSeenUpgrades.
 * OnStart hides the component outside the event; otherwise it fetches the event data and runs
 * OnEnable. An unseen shop then passes two gates, enough creatures and no open popup, before
 * PopIn. Both subscriptions and the tween share the scope "waiting", which OnDisable ends.
 */
#include "experiments/new_year/shop/new_year_upgrades_button.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "experiments/new_year/shop/new_year_upgrade_shop_popup.h"
#include "ui/main_screen/main_menu_button.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(NewYearUpgradesButton);

namespace {

// The shop is shown once there is something to spend on.
constexpr int creaturesBeforeShop = 3;
constexpr float popInSeconds = 1;

PopupController& Popups() {
    return PopupSystem::Instance();
}

} // namespace

void NewYearUpgradesButton::Fields(Binder& b) {
    b("button", button)("notificationIcon", notificationIcon)("animationContainer", animationContainer);
    b.Action("OpenUpgradesPopup", this, &NewYearUpgradesButton::OpenUpgradesPopup);
}

void NewYearUpgradesButton::OnStart() {
    if (GameEventSystem::GetCurrentEvent() != TypeGameEvent::NewYear2020)
        return SetActive(false);
    // OnEnable returns while eventData is null, so it is called by hand once the data is there.
    eventData = NewYearFeaturesHelper::EventData();
    OnEnable();
}

void NewYearUpgradesButton::OpenUpgradesPopup() {
    Popups().OpenPopup<NewYearUpgradeShopPopup>();
    RefreshState();
}

void NewYearUpgradesButton::OnEnable() {
    if (!eventData)
        return;
    RefreshState();
    if (NewYearFeaturesHelper::HasSeenUpgrades())
        return animationContainer->SetScale(1);
    animationContainer->SetScale(0);
    WaitForCollection();
}

void NewYearUpgradesButton::RefreshState() {
    const bool isNew = !NewYearFeaturesHelper::HasSeenUpgrades();
    button->SetNotificationState(isNew ? PriorityNotification::Glow : PriorityNotification::Off);
    notificationIcon->SetActive(isNew);
}

void NewYearUpgradesButton::WaitForCollection() {
    // Drops what an earlier enable left behind, so that no second subscription or tween runs
    // beside the new one.
    waiting.End();
    if (eventData->GetAmountCreaturesInCollection() >= creaturesBeforeShop)
        return PopInWhenClear();
    eventData->OnNewEvolutionOfCreaturesEvent.Add(&waiting, [this] { CheckCollection(); });
}

void NewYearUpgradesButton::CheckCollection() {
    if (eventData->GetAmountCreaturesInCollection() >= creaturesBeforeShop) {
        // End comes before PopInWhenClear, which puts its own subscription or tween into the same
        // scope; the other way round, End would cancel it at once.
        waiting.End();
        PopInWhenClear();
    }
}

void NewYearUpgradesButton::PopInWhenClear() {
    if (Popups().GetAmountActivePopups() == 0)
        return PopIn();
    Popups().OnAmountActivePopupsChangingEvent.Add(&waiting, [this] {
        // With two popups open, the change to one is ignored and the change to none starts the
        // bounce.
        if (Popups().GetAmountActivePopups() == 0) {
            waiting.End();
            PopIn();
        }
    });
}

void NewYearUpgradesButton::PopIn() {
    Tween::Scale(animationContainer, 1, popInSeconds).Eased(Ease::OutBounce).EndsWith(&waiting);
}
