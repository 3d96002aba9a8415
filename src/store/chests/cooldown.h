#pragma once

#include "player_data/clock/timer_object.h"

// Saved timers that only say "not yet".
namespace Cooldown {

bool IsRunning(TypeTimer type);
void Restart(TypeTimer type, double seconds);

// The video chest and the offer of an upgrade keep a minute apart, except under the remote balance.
bool AreFieldOffersPaused();
void PauseFieldOffers();

} // namespace Cooldown
