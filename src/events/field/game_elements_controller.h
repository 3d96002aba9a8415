#pragma once

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "events/saves/event_data.h"

#include <optional>

class Creature;
class Egg;
class EventDataWrapper;
class EventPool;

// The rules of an event's field: it keeps the saved eggs and creatures and their objects in step, hatches the eggs,
// finds partners and turns a merge into the next creature. It sets no limit to how much lies there.
class GameElementsController : public Owner {
public:
    GameElementsController(Ref<EventPool> pool, Ref<EventDataWrapper> data);

    // Lays out what is saved, in place of whatever is there; and clears the field, leaving the save alone.
    void LoadElements();
    void UnloadElements();

    // A New Year egg is the capsule generator's gift.
    Ref<Egg> CreateEgg(bool isNewYearEgg = false);
    // Without a position it takes a free place.
    Ref<Creature> CreateCreature(int id, std::optional<Vec2> position = std::nullopt, bool isAfterMerge = false);

    // Null on an empty field.
    Ref<Creature> GetMaxActiveCreature() const;

private:
    Ref<Creature> SpawnCreature(std::shared_ptr<GameEvents::CreatureItem> item, bool isAfterMerge);
    void OpenEggHandler(const Egg& egg);
    int IdCreatureFromEgg() const;
    Ref<Creature> CheckForPairs(const Creature& source) const;
    void MergeEndHandler(Creature& first, Creature& second, Vec2 point);
    bool IsNewYear() const;

    const Ref<EventPool> pool;
    const Ref<EventDataWrapper> data;
};
