/*
 * Keeps the discovered creatures directly in the caller's vector, which must outlive the wrapper.
 * The constructor settles old races first, so that later searches by creature and race meet the
 * settled values.
 */
#include "player_data/wrappers/creature_collection_wrapper.h"

#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"

namespace {

constexpr int idFirstAfterSecondFork = 18;

} // namespace

// Creatures discovered before the second fork offered a choice count as one of its ways.
CreatureCollectionWrapper::CreatureCollectionWrapper(std::vector<Item>& items) : items(items) {
    // The entries are shared pointers, so this changes the saved records themselves: creature 18
    // of race Simple becomes Biomass, creature 17 stays.
    for (const Item& item : items) {
        const bool isEarlyRace = item->Race == TypeRace::Simple || item->Race == TypeRace::Hybrids;
        if (item->IdCreature >= idFirstAfterSecondFork && isEarlyRace)
            item->Race = TypeRace::Biomass;
    }
}

auto CreatureCollectionWrapper::Find(int idCreature, TypeRace race) const -> std::vector<Item>::iterator {
    return std::ranges::find_if(items,
                                [&](const Item& item) { return item->IdCreature == idCreature && item->Race == race; });
}

void CreatureCollectionWrapper::TryAddCreatureToCollection(int idCreature, TypeRace race, bool hasReward) {
    if (const auto known = Find(idCreature, race); known != items.end()) {
        // Moves the entry to the end and keeps the order of the others: adding B to A, B, C gives
        // A, C, B. Its reward flag stays as it was, whatever hasReward says.
        std::rotate(known, known + 1, items.end());
        return;
    }
    items.push_back(std::make_shared<CreatureCollectionItem>(idCreature, race, hasReward));
    PlayerData::DataAchievement().CreatureCollectionRefresh();
}

auto CreatureCollectionWrapper::GetCollectionItem(int idCreature, TypeRace race) const -> Item {
    const auto found = Find(idCreature, race);
    return found == items.end() ? nullptr : *found;
}
