#pragma once

class Bundle;

// A downloaded bundle comes from a server that may be faulty, so its tables are held against the game's once, as it is
// mounted, as a save is as it is loaded: past that point nothing need doubt them. Its pages have been decoded by then.
namespace BundleCheck {

// Throws a runtime_error naming the first thing that the game could not play with: a table that cannot be read, an
// index outside the game's tables, or an empty list that the game takes a row of.
void Hold(const Bundle& bundle);

} // namespace BundleCheck
