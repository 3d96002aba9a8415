#pragma once

class Cat;

// The chain of a main planet forks twice. The merge at a fork waits until the player has chosen a way, which becomes
// the planet's race.
namespace ChooseWayController {

// Whether merging two of this creature on the current planet needs a choice first.
bool IsFork(int idCreature);
// Asks, unless a choice is open already, and then merges the two. Without an answer they stay as they are.
void Begin(Cat& firstCat, Cat& secondCat);

} // namespace ChooseWayController
