#pragma once

#include <string>
#include <string_view>

// What each product gives. Nothing here saves, and no money arrives with its effect: the reward popup plays that.
namespace StorePurchasesHandler {

// What a purchase of the product keeps with it: for an event's offer, the event and the season that sell it.
std::string SaleNote(std::string_view id);

// Whether all that the product gives could arrive, and be saved, now. `note` is what its purchase keeps.
bool CanGrant(std::string_view id, std::string_view note);
// Whether the product still waits for the server's time, or for the events that only that time can tell of: for an
// event's offer, the schedule that says whether its season still runs.
bool AwaitsTheTime(std::string_view id, std::string_view note);
// False only when the goods can never arrive: an event's offer whose season is known to have ended, or has been
// settled.
bool CanDeliver(std::string_view id, std::string_view note);
// Does nothing for an id that the catalogue lacks. An event's offer goes to the event and season in its note, or,
// bought without one, to the event whose offers are made.
void PurchaseCompliteHandler(std::string_view id, std::string_view note = {});
// The amber that the running event's offer of that name would give now; 0 for any other name, or with no event.
double EventOfferAmber(std::string_view name);

} // namespace StorePurchasesHandler

namespace RestorePurchasesScript {

// Gives a player without a save either no-ads product. False, with nothing given, for any other.
bool RestorePurchase(std::string_view id);

} // namespace RestorePurchasesScript
