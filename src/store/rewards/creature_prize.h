#pragma once

#include "engine/core/owner.h"
#include "store/rewards/reward_item.h"

#include <functional>

class BasePopup;
class Cat;

// Creatures that are won or paid for, wherever the player is. The creature itself never waits for anything: it goes
// into its planet's save at once. Only the popup that shows it waits for the planet's pictures.
//
//     CreaturePrize::Give(id);
//     PlayerData::Save(true);
//     CreaturePrize::Present([id] { return TakeRewardsPopup::Open({CreaturePrize::Line(id)}); });
namespace CreaturePrize {

// In place of a planet's id.
inline constexpr int currentPlanet = -1;

// Whether its field is on screen, and so its pictures loaded: not under the space map or during an event.
bool IsPlanetOnShow(int idPlanet = currentPlanet);

// Puts the creature somewhere on the planet's field, however full that is. Null unless it appeared on screen.
Ref<Cat> Give(int idCreature, int idPlanet = currentPlanet, bool isLightChest = false);

// Its picture and name, as the planet's race has them.
RewardItem Line(int idCreature, int idPlanet = currentPlanet);

// Calls `openPopup` exactly once: now if the planet is on show, or else when its pictures have loaded or failed to.
// What was loaded is let go when that popup has closed. The caller may be gone by then, so capture values and Refs.
void Present(std::function<Ref<BasePopup>()> openPopup, int idPlanet = currentPlanet);

// Which creatures the current planet gives. A single prize is one of three a little below the best that is open.
struct IdRange {
    int first = 0;
    int last = 0;
};
IdRange SingleRange();
int DrawSingle();
// A chest holds two good creatures and many lesser ones; the store's chest holds better ones of both kinds. `best` is
// the creature from which the draw counts down.
std::vector<int> DrawFieldChest(int count, int best);
std::vector<int> DrawStoreChest(int count, int best);

} // namespace CreaturePrize
