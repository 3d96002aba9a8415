#pragma once

// The planets that are won in events. They are never for sale.
namespace RewardPlanet {

// Gives the player each one that a finished season has earned, with its first creatures.
void GrantEarned();
// For the arrival on one. It earns nothing until its welcome has been seen.
void GreetIfUnseen(int idPlanet);

} // namespace RewardPlanet
