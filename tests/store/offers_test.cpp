/*
 * Checks that the second offer's popup lives only as long as its countdown, and that a countdown
 * of an impossible length is dropped.
 */
#include "player_data/clock/time_controller.h"
#include "store/offers/offer_purchases_controller.h"
#include "store/offers/starter_offers.h"
#include "support/game_fixture.h"
#include "ui/popups/popup_system.h"

namespace {

using Offers = GameFixture;

constexpr double hour = 3600;

TEST_F(Offers, APopupClosesWithItsOfferAndThrowsAnImpossibleCountdownAway) {
    Start("middle");
    Play(1);
    PopupController& popups = PopupSystem::Instance();
    const auto timer = TimeController::Instance().CreateTimer(TypeTimer::SecondOfferPurchase, 5);
    popups.OpenPopup<SecondOfferPurchasePopup>();
    Play(2);
    EXPECT_TRUE(popups.IsPopupOpened<SecondOfferPurchasePopup>());
    // Eight seconds have now passed on a timer of five.
    Play(6);
    EXPECT_FALSE(popups.IsPopupOpened<SecondOfferPurchasePopup>());

    // 26 hours is too long to be believed: the popup closes and the timer itself is gone, not
    // shortened.
    timer->RestartWithNewDuration(TimeController::Instance().GetCurrentTime(), 26 * hour);
    popups.OpenPopup<SecondOfferPurchasePopup>();
    Play(2);
    EXPECT_FALSE(popups.IsPopupOpened<SecondOfferPurchasePopup>());
    EXPECT_FALSE(OfferPurchasesController::GetSecondOfferTimer());
}

} // namespace
