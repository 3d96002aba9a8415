#pragma once

#include "engine/core/event.h"
#include "player_data/records/planet_item.h"

#include <string>

// What lies on one planet's field. Creatures and boxes are handed out as the saved records themselves, so a position
// written into one is saved. Several things may share an index: a look-up finds the first, a removal takes them all.
class PlanetResourceDataWrapper : public Owner {
public:
    using Creature = std::shared_ptr<CreatureItem>;
    using StoreBox = std::shared_ptr<StoreBoxItem>;
    using PackBox = std::shared_ptr<CreaturePackBoxElement>;

    explicit PlanetResourceDataWrapper(PlanetResourceData& record) : record(record) {}

    // Creatures.
    void AddNewCreature(Creature creature);
    void RemoveCreature(const Creature& creature);
    void RemoveAllCreaturesInRegion(int idRegion);
    std::vector<Creature> GetCreaturesInRegion(int idRegion) const;
    int GetNumberOfCreaturesByRegion(int idRegion) const;
    int GetCountCreaturesById(int idCreature) const;
    // As in "3 | 3 | 4".
    std::string GetListOfIdCreaturesInRegion(int idRegion) const;

    Event<> OnNewCreature;

    // The capsules of the first region. One that is not found has index 0; a random one of none has index -1.
    void AddNewCapsule(const CapsuleItem& capsule) { record.Capsules.push_back(capsule); }
    CapsuleItem GetCapsule(int index, bool withRemove);
    CapsuleItem GetRandomCapsuleItem() const;
    std::vector<CapsuleItem> GetCapsulesArray() const { return record.Capsules; }
    int GetCountCapsules() const { return static_cast<int>(record.Capsules.size()); }

    // Store boxes. One that is not found is null; a random one of none has index -1.
    void AddNewStoreBox(StoreBox box) { record.StoreBoxes.push_back(std::move(box)); }
    StoreBox GetStoreBox(int index, bool withRemove);
    StoreBox GetRandomStoreBoxItem() const;
    std::vector<StoreBox> GetStoreBoxArray() const { return record.StoreBoxes; }
    std::vector<StoreBox> GetStoreBoxesInRegion(int idRegion) const;
    int GetCountStoreBox() const { return static_cast<int>(record.StoreBoxes.size()); }
    int GetCountStoreBoxesByRegion(int idRegion) const;

    // The boxes of creature packs, likewise.
    void AddCreaturesPackBox(PackBox box) { record.CreaturePackBoxes.push_back(std::move(box)); }
    PackBox GetCreaturesPackBox(int index, bool withRemove);
    PackBox GetRandomCreaturePackBoxItem() const;
    std::vector<PackBox> GetCreaturePackBoxArray() const { return record.CreaturePackBoxes; }
    std::vector<PackBox> GetCreaturePackBoxesInRegion(int idRegion) const;
    int GetCountCreaturePackBoxBox() const { return static_cast<int>(record.CreaturePackBoxes.size()); }
    int GetCountCreaturesPackBoxesByRegion(int idRegion) const;

    // A chest has been paid for, and not opened yet.
    bool HasBoughtChest() const { return record.HasBoughtChest; }
    void SetBoughtChest(bool hasChest) { record.HasBoughtChest = hasChest; }

private:
    PlanetResourceData& record;
};
