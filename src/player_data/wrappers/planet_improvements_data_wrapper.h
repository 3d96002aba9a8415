#pragma once

#include "engine/core/owner.h"
#include "player_data/records/planet_item.h"

#include <optional>

// One upgrade of one planet.
class ImprovementDataItemWrapper : public Owner {
public:
    explicit ImprovementDataItemWrapper(std::shared_ptr<ImprovementData> record) : record(std::move(record)) {}

    TypeImprovement GetTypeImprovement() const { return static_cast<TypeImprovement>(record->id); }

    // AddLevel answers the level that it had before.
    int Level() const { return record->level; }
    int AddLevel() { return record->level++; }
    void HardSetLevel(int newLevel) { record->level = newLevel; }
    void ResetLevel() { record->level = 0; }
    // The effect at this level, or at the table's last if that is lower; none for a kind that the table lacks.
    std::optional<float> TableValue() const;

    // Buying. An upgrade that is free from the start is in use without ever having been bought.
    void SetAsBought();
    bool IsBoughtForUsing() const { return record->IsBoughtForUsing; }
    bool WasTheFirstPurchase() const { return record->WasTheFirstPurchase; }
    int TimesBought() const { return record->timesBought; }
    void SetTimesBought(int times) { record->timesBought = times; }

    // The player's on/off switch.
    bool IsActive() const { return record->IsActive; }
    void SetIsActive(bool value) { record->IsActive = value; }

    // The shop offers an upgrade a few merges after it has become accessible.
    bool IsAccessible() const { return record->IsAccessible; }
    void SetIsAccessible(bool value) { record->IsAccessible = value; }
    void AddMerge() { ++record->mergesBeforeActivating; }
    bool IsAccessibleAndEnoughtMerges() const;
    bool IsShowed() const { return record->IsShowed; }
    void SetAsShowed() { record->IsShowed = true; }

private:
    std::shared_ptr<ImprovementData> record;
};

// The upgrades of one planet.
class PlanetImprovementsDataWrapper : public Owner {
public:
    explicit PlanetImprovementsDataWrapper(std::vector<std::shared_ptr<ImprovementData>>& records) : records(records) {}

    // Never null: asking for a kind leaves a saved record of it.
    Ref<ImprovementDataItemWrapper> GetImprovementData(TypeImprovement type);
    // Null unless the kind has been asked for in this run.
    Ref<ImprovementDataItemWrapper> GetImprovementDataFromCash(TypeImprovement type) const;
    std::shared_ptr<ImprovementData> CreateImprovementData(TypeImprovement type);

    int NumberOfImprovementsThatHaveMaxLevel() const;

private:
    std::vector<std::shared_ptr<ImprovementData>>& records;
    std::vector<std::unique_ptr<ImprovementDataItemWrapper>> wrappers;
};
