/*
 * Follows fixed links from a race to its parent, and collects the chain from the race back to its
 * root.
 */
#include "game_data/race.h"

TypeRace RaceTree::GetParentRace(TypeRace child) {
    if (IsEventRace(child))
        return child;
    if (child == TypeRace::Chaos || child == TypeRace::Templars)
        return TypeRace::Hybrids;
    if (child == TypeRace::Survivors)
        return TypeRace::Supers;
    return TypeRace::Simple;
}

void RaceTree::SetAllActiveRacesOnPlanet(TypeRace actualRace, std::vector<TypeRace>& races) {
    races.push_back(actualRace);
    // A root is its own parent, which ends the recursion: Chaos yields Chaos, Hybrids, Simple.
    if (TypeRace parent = GetParentRace(actualRace); parent != actualRace)
        SetAllActiveRacesOnPlanet(parent, races);
}
