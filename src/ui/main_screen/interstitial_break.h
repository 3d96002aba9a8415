#pragma once

// The moments at which the main screen may show an interstitial. Neither shows one to a player who has paid to be rid
// of them, nor in the middle of a lesson.
namespace InterstitialBreak {

// If the wait since the last one is over; the wait then begins anew.
void TakeIfDue();
// Whatever the wait, which goes on undisturbed.
void Take();

} // namespace InterstitialBreak
