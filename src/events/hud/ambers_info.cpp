/*
 * Shows the amber and income of an event's planet and, for the New Year event, two more counters.
 * Init must come first, because the other methods read eventData. It subscribes the amber and
 * income to the component itself, while RefreshTopbar ties the New Year listeners and the swelling
 * to whileOpen, so they end when the planet closes. A change leads to a small refresh method that
 * reads the current value again, so the events need not carry amounts.
 */
#include "events/hud/ambers_info.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/saves/event_data_wrapper.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "experiments/new_year/popups/new_year_share_popups.h"
#include "field/money_panel/money_information_panel.h"
#include "game_data/game_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/diamond_store/store_diamond_popup.h"
#include "ui/main_screen/ui_notification.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(AmbersInfo);

namespace {

constexpr float specialCurrencySwell = 1.25f;
constexpr float specialCurrencySwellSeconds = 1;

} // namespace

void AmbersInfo::Fields(Binder& b) {
    b("nowAmberInfoText", nowAmberInfoText)("ambersPerSecondInfoText", ambersPerSecondInfoText);
    b("ambersText", ambersText)("storeButtons", storeButtons)("storePlus", storePlus)("glowBackGround", glowBackGround);
    b("specialCurrencyContainer", specialCurrencyContainer)("specialCurrencyText", specialCurrencyText);
    b("diamondsContainer", diamondsContainer)("diamondsText", diamondsText);
    b("diamondsNotification", diamondsNotification);
    b.Action("OpenDiamondStorePopup", this, &AmbersInfo::OpenDiamondStorePopup);
    b.Action("SpecialCurrencyButtonPress", this, &AmbersInfo::SpecialCurrencyButtonPress);
}

bool AmbersInfo::IsNewYear() const {
    return eventData->GetTypeGameEvent() == TypeGameEvent::NewYear2020;
}

void AmbersInfo::Init(Ref<EventDataWrapper> data) {
    eventData = data;
    eventData->OnAddAmbersEvent.Add(this, &AmbersInfo::RefreshAmber);
    eventData->OnRemoveAmbersEvent.Add(this, &AmbersInfo::RefreshAmber);
    eventData->AmberPerSecond().OnAmberPerSecondChangedEvent.Add(this, &AmbersInfo::RefreshAmberPerSecond);
    // The last creature enters the collection only after the income has changed.
    eventData->OnAmountGameItemsChangedEvent.Add(this, &AmbersInfo::RefreshAmberPerSecond);
    // The subscriptions report only later changes, so the first values are drawn by hand.
    RefreshAmber();
    RefreshAmberPerSecond();

    ambersText->SetKey(IsNewYear() ? "EventPlanet.PerSecond" : "RevuzosEvent.TopInformationPanel.AmbersPerSecond");
    specialCurrencyContainer->SetActive(IsNewYear());
    diamondsContainer->SetActive(IsNewYear());
}

void AmbersInfo::RefreshTopbar(bool isOpenPlanet) {
    // Comes before the early return, so closing the planet drops the listeners, and opening it
    // twice in a row does not leave two sets of them.
    whileOpen.End();
    // The swelling may have been stopped at any size between 1 and 1.25, so the scale is put back.
    specialCurrencyContainer->SetScale(1);
    if (!isOpenPlanet || !IsNewYear())
        return;
    PlayerData::DataResources().AddMoneyEvent.Add(&whileOpen, [this] { RefreshDiamonds(); });
    PlayerData::DataResources().RemoveMoneyEvent.Add(&whileOpen, [this] { RefreshDiamonds(); });
    NewYearFeaturesHelper::OnSpecialCurrencyCountChanged.Add(&whileOpen, [this] { RefreshSpecialCurrency(); });
    // Draws attention only until the first press, which SpecialCurrencyButtonPress records.
    if (!NewYearFeaturesHelper::SpecialCurrencyWasPressed()) {
        Tween::Scale(specialCurrencyContainer, specialCurrencySwell, specialCurrencySwellSeconds)
            .Loops(Tween::forever, Loop::Yoyo)
            .EndsWith(&whileOpen);
    }
    // Changes made while the planet was closed reached no listener, so all three are caught up
    // here.
    RefreshSpecialCurrency();
    RefreshDiamonds();
    RefreshDiamondShopNotification();
}

void AmbersInfo::RefreshAmber() {
    nowAmberInfoText->SetText(GameHelper::FormatPrice(eventData->Amber()));
}

void AmbersInfo::RefreshAmberPerSecond() {
    const double income = eventData->AmberPerSecond();
    ambersPerSecondInfoText->SetText(GameHelper::FormatPrice(income));
    // The store sells amber by the hour of income.
    const bool hasWares = income != 0 && !eventData->IsEvolutionOnPlanetFinished();
    // The buttons and the plus sign follow the same test: an income of 5 on a finished planet
    // turns them off just as an income of 0 does.
    for (Button* button : storeButtons)
        button->SetInteractable(hasWares);
    storePlus->SetActive(hasWares);
}

void AmbersInfo::RefreshDiamonds() {
    diamondsText->SetText(" " + GameHelper::FormatPrice(static_cast<double>(PlayerData::DataResources().Diamonds())));
}

void AmbersInfo::RefreshDiamondShopNotification() {
    const bool hasNews = MoneyInformationPanel::HasNewWares();
    diamondsNotification->SetPriority(hasNews ? PriorityNotification::High : PriorityNotification::Off);
}

void AmbersInfo::OpenDiamondStorePopup() {
    PopupController& popups = PopupSystem::Instance();
    // A second press while the store is open neither opens another one nor adds another listener.
    // The notification is read again on closing, as the visit may have changed it.
    if (!popups.IsPopupOpened<StoreDiamondPopup>())
        popups.OpenPopup<StoreDiamondPopup>()->ClosedEvent.Add(this, &AmbersInfo::RefreshDiamondShopNotification);
}

void AmbersInfo::RefreshSpecialCurrency() {
    specialCurrencyText->SetText(GameHelper::FormatPrice(NewYearFeaturesHelper::SpecialCurrencyCount()));
}

void AmbersInfo::SpecialCurrencyButtonPress() {
    // Recorded so that the next RefreshTopbar does not start the swelling again.
    NewYearFeaturesHelper::SetSpecialCurrencyWasPressed(true);
    // Kills just the tween. Ending whileOpen would also drop the listeners of the counters, which
    // must go on while the planet is open.
    Tween::KillAll(specialCurrencyContainer);
    specialCurrencyContainer->SetScale(1);
    PopupSystem::Instance().OpenPopup<NewYearInfoPopup>();
}
