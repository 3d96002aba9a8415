#pragma once

#include "engine/core/math.h"
#include "engine/core/owner.h"

class EventPool;

// Works out what an event creature gives, and shows it rising. Each box is the creature's own, in the world.
class CreatureAmberGeneratorLogic {
public:
    explicit CreatureAmberGeneratorLogic(Ref<EventPool> pool) : pool(pool) {}

    // Only a tap is ever quadrupled, and then it is not doubled as well.
    double GenerateAmber(int creatureId, const Rect& box, bool tap, bool isComboRunning);
    // The word that announces a combo.
    void GenerateComboObject(const Rect& box) const;

private:
    Ref<EventPool> pool;
    bool x4ClickEffect = false; // Of the last amber.
};
