/*
 * Fills the list of planet levels from the planet table and names the fields for the archive.
 */
#include "experiments/remote_balance/remote_upgrade_balance_model.h"

#include "engine/core/archive.h"
#include "game_data/tables/planets_db.h"

void PlanetLevelInfo::Fields(Archive& a) {
    a("PlanetId", PlanetId)("LastLevelUp", LastLevelUp);
}

void RemoteUpgradeBalanceModel::Initialize() {
    // A filled list is kept, which preserves its levels and avoids duplicate entries.
    if (!PlanetsLevelInfo.empty())
        return;
    for (const PlanetData& planet : PlanetsDB::Current().All())
        PlanetsLevelInfo.push_back({.PlanetId = planet.Id});
}

void RemoteUpgradeBalanceModel::Fields(Archive& a) {
    a("PlanetsLevelInfo", PlanetsLevelInfo);
}
