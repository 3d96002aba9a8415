#pragma once

#include "ui/popups/popup_system.h"

// The one way to spend diamonds. The price is taken whole, with the spend effect, or nothing is taken and the player
// is offered diamonds in the no-diamonds popup, which opens once however often they press.
namespace DiamondPayment {

// Takes the price, or offers diamonds and answers false.
bool Pay(double price);

// The same for a card of a popup that gives way to the offer: when short, the popup closes, and a new one of its kind
// opens if the player declines the offer. Buying diamonds there leaves it closed.
bool Pay(double price, BasePopup& opener, void (*reopen)());

template <class Popup>
bool PayFrom(double price, Popup& opener) {
    return Pay(price, opener, [] { PopupSystem::Instance().OpenPopup<Popup>(); });
}

} // namespace DiamondPayment
