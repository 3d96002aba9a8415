/*
 * Runs the cycle of bubbles for each region in the caller's record, which must outlive the
 * wrapper. ActivateBubbling fills a region, AddNewCapsule spends a bubble and notes the time when
 * the last is gone, and RechargeBubbles fills it again once the charge time has passed.
 */
#include "player_data/wrappers/planet_capsules_data_wrapper.h"

#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/find_by_index.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

#include <algorithm>

namespace {

constexpr double hour = 3600;

int FullCharge(PlanetItemWrapper& planet, int regionIndex) {
    // Region indexes start at 0 and the upgrades at index 1, so index 1 gives CapsuleRegion2 and
    // index 3 the type two places after it.
    const auto type = static_cast<TypeImprovement>(static_cast<int>(TypeImprovement::CapsuleRegion2) + regionIndex - 1);
    const auto upgrade = planet.PlanetProgressData().PlanetImprovementsData().GetImprovementData(type);
    return ToInt(upgrade->TableValue().value_or(0));
}

} // namespace

// Charge times are saved, but the game's own always win.
PlanetCapsulesDataWrapper::PlanetCapsulesDataWrapper(PlanetCapsuleData& record) : record(record) {
    // Region throws when the entry is missing, so the record must already hold at least four
    // regions. Region 0 keeps its saved time.
    Region(1).ChargeTime = 4 * hour;
    Region(2).ChargeTime = 12 * hour;
    Region(3).ChargeTime = 24 * hour;
}

PlanetCapsuleRegionData* PlanetCapsulesDataWrapper::GetRegionData(int regionIndex) {
    return regionIndex >= 0 && regionIndex < std::ssize(record.RegionData) ? &Region(regionIndex) : nullptr;
}

void PlanetCapsulesDataWrapper::AddNewCapsule(int regionIndex, const CapsuleItem& capsule) {
    PlanetCapsuleRegionData& region = Region(regionIndex);
    region.Capsules.push_back(capsule);
    // Only the step from 1 to 0 starts the wait.
    if (--region.BubblesCount == 0)
        region.LastActivationTime = TimeController::Instance().GetCurrentTime();
}

CapsuleItem PlanetCapsulesDataWrapper::GetCapsule(int regionIndex, int index, bool withRemove) {
    return FindByIndex(Region(regionIndex).Capsules, &CapsuleItem::Index, index, withRemove);
}

void PlanetCapsulesDataWrapper::ActivateBubbling(int planetIndex, int regionIndex) {
    PlanetCapsuleRegionData& region = Region(regionIndex);
    // The maximum is read anew at each filling, so an upgrade bought during the wait counts.
    region.MaxBubbleCount = FullCharge(*PlayerData::DataPlanets().GetPlanetByIndex(planetIndex), regionIndex);
    region.BubblesCount = region.MaxBubbleCount;
}

void PlanetCapsulesDataWrapper::AddBubbleToMax(int regionIndex) {
    if (!IsBubblingActive(regionIndex))
        return;
    PlanetCapsuleRegionData& region = Region(regionIndex);
    region.MaxBubbleCount = FullCharge(*PlayerData::DataPlanets().GetCurrentPlanet(), regionIndex);
    // With 3 bubbles of 5 and an upgrade to 6, the region has 4 of 6; the limit keeps a full
    // region from going over.
    region.BubblesCount = std::min(region.BubblesCount + 1, region.MaxBubbleCount);
}

void PlanetCapsulesDataWrapper::RechargeBubbles(int planetIndex, int regionIndex) {
    // A clock set behind the last bubble has already begun the wait anew (ClockStamps).
    if (TimeController::Instance().GetCurrentTime() > GetRechargeTimestamp(regionIndex))
        ActivateBubbling(planetIndex, regionIndex);
}

double PlanetCapsulesDataWrapper::GetRechargeTimestamp(int regionIndex) const {
    // Region 1 emptied at 1000 gives 1000 + 14400 = 15400, and RechargeBubbles acts only after
    // that second.
    return Region(regionIndex).LastActivationTime + Region(regionIndex).ChargeTime;
}
