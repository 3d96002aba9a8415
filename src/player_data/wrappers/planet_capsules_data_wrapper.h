#pragma once

#include "engine/core/owner.h"
#include "player_data/records/planet_item.h"

// The bubbles of a planet's later regions. Each capsule that a region drops uses a bubble, and after the last one the
// region recharges for some hours.
class PlanetCapsulesDataWrapper : public Owner {
public:
    explicit PlanetCapsulesDataWrapper(PlanetCapsuleData& record);

    // Null for a region that does not exist; everything below throws for one.
    PlanetCapsuleRegionData* GetRegionData(int regionIndex);
    PlanetCapsuleRegionData* GetCapsulesRegionData(int regionIndex) { return GetRegionData(regionIndex); }

    // Capsules. One that is not found has index 0.
    void AddNewCapsule(int regionIndex, const CapsuleItem& capsule);
    CapsuleItem GetCapsule(int regionIndex, int index, bool withRemove);
    std::vector<CapsuleItem>& GetCapsules(int regionIndex) { return Region(regionIndex).Capsules; }
    int GetCountCapsules(int regionIndex) const { return static_cast<int>(Region(regionIndex).Capsules.size()); }

    // Bubbles. A full charge is as many as the region's upgrade gives on the owned planet of that index.
    bool IsBubblingActive(int regionIndex) const { return GetBubblesLeft(regionIndex) > 0; }
    int GetBubblesLeft(int regionIndex) const { return Region(regionIndex).BubblesCount; }
    int GetBubblesMax(int regionIndex) const { return Region(regionIndex).MaxBubbleCount; }
    void ActivateBubbling(int planetIndex, int regionIndex);
    // After an upgrade on the current planet: a region that is bubbling gets its extra bubble at once.
    void AddBubbleToMax(int regionIndex);

    // Recharging, in server seconds. RechargeBubbles does nothing until the time has passed.
    void RechargeBubbles(int planetIndex, int regionIndex);
    double GetRechargeTimestamp(int regionIndex) const;
    float GetRechargeTime(int regionIndex) const { return static_cast<float>(Region(regionIndex).ChargeTime); }
    void SkipRechargeTime(int regionIndex, double skipTime) { Region(regionIndex).LastActivationTime -= skipTime; }

private:
    PlanetCapsuleRegionData& Region(int regionIndex) const { return record.RegionData.at(regionIndex); }

    PlanetCapsuleData& record;
};
