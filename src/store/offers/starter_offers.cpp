#include "store/offers/starter_offers.h"

#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/offers/offer_purchases_controller.h"
#include "store/purchasing/store_elem.h"
#include "store/purchasing/store_logic.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/popups/popup_system.h"

REGISTER_POPUP(FirstOfferPurchasePopup, "store/starter_offer");
REGISTER_POPUP(SecondOfferPurchasePopup, "store/second_offer");
REGISTER_COMPONENT(FirstOfferPurchaseTab);
REGISTER_COMPONENT(SecondOfferPurchaseTab);

namespace {

// The layout's badge says the same: 30 % off.
constexpr double shareOfOldPrice = 0.7;
constexpr float badgeSwell = 1.05f;
constexpr float badgeSwellSeconds = 1;

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

} // namespace

void FirstOfferPurchasePopup::Fields(Binder& b) {
    AbstractOfferPurchasePopup::Fields(b);
    b.Optional("storeElem", storeElem)("oldPriceText", oldPriceText)("saleTransform", saleTransform);
}

void FirstOfferPurchasePopup::OnStart() {
    Tween::Scale(saleTransform, badgeSwell, badgeSwellSeconds).Eased(Ease::InOutSine).Loops(Tween::forever, Loop::Yoyo);
    if (!storeElem)
        return;
    RefreshOldPrice();
    StoreController::Instance().InitedEvent.Add(this, &FirstOfferPurchasePopup::RefreshOldPrice);
}

void FirstOfferPurchasePopup::RefreshOldPrice() {
    const IStoreLogic& store = StoreController::Instance();
    const std::string& key = storeElem->GetKey();
    oldPriceText->SetText(OldPrice(store.GetProductLocalizedPriceNumericById(key),
                                   store.GetProductLocalizedPriceById(key),
                                   store.GetProductLocalizedCurrencyById(key)));
    oldPriceText->SetActive(!oldPriceText->GetText().empty());
}

std::string FirstOfferPurchasePopup::OldPrice(double price, std::string_view priceText, std::string_view currencyCode) {
    if (price <= 0 || priceText.empty())
        return {};
    if (priceText.ends_with(currencyCode))
        priceText.remove_suffix(currencyCode.size());
    if (priceText.empty())
        return {};
    std::string sign(priceText);
    std::erase_if(sign, [](char letter) { return IsDigit(letter) || letter == '.' || letter == ',' || letter == ' '; });
    return Format(IsDigit(priceText.front()) ? "{0:0.00}{1}" : "{1}{0:0.00}", price / shareOfOldPrice, sign);
}

std::shared_ptr<TimerObject> FirstOfferPurchasePopup::GetTimer() const {
    return OfferPurchasesController::GetFirstOfferTimer();
}

void FirstOfferPurchasePopup::StopTimer() {
    OfferPurchasesController::StopFirstOfferPurchase();
}

Vec2 FirstOfferPurchasePopup::GetPositionPurchaseButton() const {
    return GuiController::Instance()->MainGameWindow().GetOfferPurchaseButtonPosition();
}

void FirstOfferPurchasePopup::SetPurchaseButtonAsActive() {
    GuiController::Instance()->MainGameWindow().SetActiveOfferPurchaseButton(true);
}

std::string FirstOfferPurchasePopup::GetTimerString(TimeLeft timeLeft) const {
    const std::string time = GameHelper::GetTimeStringLikeTimer(timeLeft, true, false, true);
    return storeElem ? time : TimerLabel + " " + time;
}

std::shared_ptr<TimerObject> FirstOfferPurchaseTab::GetTimer() const {
    return OfferPurchasesController::GetFirstOfferTimer();
}

bool FirstOfferPurchaseTab::IsNoAds() const {
    return PlayerData::DataResources().NoAds();
}

void FirstOfferPurchaseTab::OnStopTimer() {
    OfferPurchasesController::StopFirstOfferPurchase();
}

void FirstOfferPurchaseTab::OpenOfferPopup() {
    PopupSystem::Instance().OpenPopup<FirstOfferPurchasePopup>();
}

std::shared_ptr<TimerObject> SecondOfferPurchasePopup::GetTimer() const {
    return OfferPurchasesController::GetSecondOfferTimer();
}

void SecondOfferPurchasePopup::StopTimer() {
    OfferPurchasesController::StopSecondOfferPurchase();
}

std::string SecondOfferPurchasePopup::GetTimerString(TimeLeft timeLeft) const {
    return TimerLabel + "    " + GameHelper::GetTimeStringLikeClock(timeLeft, false);
}

std::shared_ptr<TimerObject> SecondOfferPurchaseTab::GetTimer() const {
    return OfferPurchasesController::GetSecondOfferTimer();
}

void SecondOfferPurchaseTab::OnStopTimer() {
    OfferPurchasesController::StopSecondOfferPurchase();
}
