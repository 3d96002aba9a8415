#pragma once

// The moments at which the main screen may show an interstitial. None shows one to a player who has paid to be rid
// of them, nor in the middle of a lesson.
namespace InterstitialBreak {

// If the wait since the last one is over; the wait then begins anew.
void TakeIfDue();
// The same on an event's planet, where no prize follows.
void TakeIfDueInEvent();
// Whatever the wait, which goes on undisturbed.
void Take();

} // namespace InterstitialBreak
