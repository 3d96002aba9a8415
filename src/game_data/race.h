#pragma once

#include <vector>

// The race of a creature. The numbers are stored in saves.
enum class TypeRace {
    None = -1,
    Simple = 0,
    Hybrids = 1,
    Robots = 2,
    Chaos = 3,
    Biomass = 4,
    Templars = 5,
    // Bugs to FantasyForest each live on a reward planet of their own.
    Bugs = 6,
    Merfolk = 7,
    Dragons = 8,
    Avians = 9,
    Monsters = 10,
    NewYear = 11,
    FantasyForest = 12,
    Supers = 13,
    Survivors = 14,
};

// Which race grew out of which. Pictures and texts that a race lacks are taken from its ancestors.
class RaceTree {
public:
    // Simple and the races of the reward planets are their own parents.
    static TypeRace GetParentRace(TypeRace child);
    // Appends the race and then each of its ancestors.
    static void SetAllActiveRacesOnPlanet(TypeRace actualRace, std::vector<TypeRace>& races);
    // Whether the race is one of the seven that events bring.
    static bool IsEventRace(TypeRace race) { return race >= TypeRace::Bugs && race <= TypeRace::FantasyForest; }
};
