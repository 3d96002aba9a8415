#pragma once

#include "engine/core/owner.h"
#include "player_data/records/player_progress_data.h"

// The creatures that the player has discovered, once for each race, with the latest discovery last.
class CreatureCollectionWrapper : public Owner {
public:
    using Item = std::shared_ptr<CreatureCollectionItem>;

    explicit CreatureCollectionWrapper(std::vector<Item>& items);

    // A creature that is known already only moves to the end.
    void TryAddCreatureToCollection(int idCreature, TypeRace race, bool hasReward);

    // The saved entry, or null.
    Item GetCollectionItem(int idCreature, TypeRace race) const;
    bool IsCreatureInCollection(int idCreature, TypeRace race) const { return !!GetCollectionItem(idCreature, race); }
    std::vector<Item> GetCreatureCollectionItems() const { return items; }
    int GetNumberOfCreaturesInColletion() const { return static_cast<int>(items.size()); }

private:
    std::vector<Item>::iterator Find(int idCreature, TypeRace race) const;

    std::vector<Item>& items;
};
