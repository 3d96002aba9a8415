/*
 * Supplies what the shared popup and tab code asks of the two offers: which timer to read, how to
 * end the offer and how to write the countdown. The larger part works out the price before the
 * sale and writes it as the shop writes its own. It cuts the number out of the shop's text, reads
 * the separators from it, and puts the new number back between the same words. OldPrice does this
 * from its arguments alone, while RefreshOldPrice feeds it from the store.
 */
#include "store/offers/starter_offers.h"

#include "engine/core/strings.h"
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

#include <fmt/format.h>

REGISTER_POPUP(FirstOfferPurchasePopup, "store/starter_offer");
REGISTER_POPUP(SecondOfferPurchasePopup, "store/second_offer");
REGISTER_COMPONENT(FirstOfferPurchaseTab);
REGISTER_COMPONENT(SecondOfferPurchaseTab);

namespace {

// The layout's badge says the same: 30 % off.
constexpr double shareOfOldPrice = 0.7;
constexpr float badgeSwell = 1.05f;
constexpr float badgeSwellSeconds = 1;

constexpr std::string_view digits = "0123456789";
constexpr size_t centDigits = 2;

// True for empty text too. Only the plain space counts as blank.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Whether the shop writes its price with cents: "149,00 ₽" does, but a currency without them, "¥1,200" or
// "Rp 15.000", does not.
bool HasCents(std::string_view number) {
    // Looks at the third character from the end. In "1,299.00" that is the point, so there are
    // cents; in "1,200" it is the digit 2, so there are none. A number of one or two characters
    // has none either.
    return number.size() > centDigits && digits.find(number[number.size() - centDigits - 1]) == std::string_view::npos;
}

// The shop writes prices in its own marks, which need not be the game's: "149,00 ₽" or "$1,299.00" in any language.
// Where its number has no thousands yet, the mark is the one that goes with its decimal mark.
NumberStyle ShopsStyle(std::string_view number) {
    // For "1,299.00" the decimal mark is the point; with the last three characters cut off, the
    // comma is found in "1,299" as the thousands mark. For "149,00" only "149" is left, without a
    // mark, so the decimal comma is paired with a point for thousands.
    NumberStyle style;
    if (HasCents(number)) {
        style.decimalSeparator = number.substr(number.size() - centDigits - 1, 1);
        number.remove_suffix(centDigits + 1);
    }
    // A space that groups may be of several bytes.
    const size_t mark = number.find_first_not_of(digits);
    style.groupSeparator = mark != std::string_view::npos
                               ? number.substr(mark, number.find_first_of(digits, mark) - mark)
                           : style.decimalSeparator == "," ? "."
                                                           : ",";
    return style;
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
    // The store may not be ready yet. The price then comes back empty, the text is hidden, and
    // InitedEvent brings another try.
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
    const size_t first = priceText.find_first_of(digits);
    // Without a price or a digit in the shop's text the result is empty, which makes
    // RefreshOldPrice hide the label.
    if (price <= 0 || first == std::string_view::npos)
        return {};
    // The number goes where the shop wrote its own, between the same words and spaces.
    const size_t last = priceText.find_last_of(digits);
    const std::string_view before = priceText.substr(0, first);
    std::string_view after = priceText.substr(last + 1);
    // The store follows the shop's writing with the currency's code, which is left out where that writing names the
    // currency already.
    if (!currencyCode.empty() && after.ends_with(currencyCode)) {
        // For "$1,299.00 USD" the dollar sign before the number names the currency, so the code
        // goes and nothing follows the number. For "149,00 ₽ RUB" the rest is " ₽", which stays.
        // For "10.00 USD" both sides are blank without the code, so it is kept, or the price would
        // name no currency.
        std::string_view named = after.substr(0, after.size() - currencyCode.size());
        while (named.ends_with(' '))
            named.remove_suffix(1);
        if (!IsBlank(before) || !IsBlank(named))
            after = named;
    }
    const std::string_view number = priceText.substr(first, last + 1 - first);
    // Decimals are written only where the shop's number has them. A price of 1200 written "¥1,200"
    // gives 1200 / 0.7 = 1714.29, shown as "¥1,714".
    const std::string_view pattern = HasCents(number) ? "#,0.00" : "#,0";
    // A price of 149 written "149,00 ₽" gives 149 / 0.7 = 212.857, shown as "212,86 ₽".
    return std::string(before) + FormatValue(price / shareOfOldPrice).ToString(pattern, ShopsStyle(number)) +
           std::string(after);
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
    // In a layout that has storeElem the time stands alone; in one without it the translated label
    // goes before the time.
    return storeElem ? time : TimerLabel + " " + time;
}

std::shared_ptr<TimerObject> FirstOfferPurchaseTab::GetTimer() const {
    return OfferPurchasesController::GetFirstOfferTimer();
}

// A player who gains no ads in any way loses the tab on its next tick, even with time left, and
// the offer is ended with it.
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

// Reached only when the timer is missing or done, because IsNoAds of this tab is constantly false.
void SecondOfferPurchaseTab::OnStopTimer() {
    OfferPurchasesController::StopSecondOfferPurchase();
}
