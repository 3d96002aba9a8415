#pragma once

struct PlayerPlanetsData;
struct PlayerProgressData;
struct PlayerResourcesData;

// Both migrations run on every start, in this order, and each sees for itself whether it has work to do.

// Gives a player without planets the first one, and moves into it the single field of the time before planets. This
// is also how a new player gets theirs.
namespace MigratorToPlanetsFeature {
void Migrate(PlayerPlanetsData& planets, PlayerProgressData& progress, PlayerResourcesData& resources);
}

// Works out, once, what the upgrades owned so far have cost, so that a cloud restore can refund them.
namespace MigratorToAndroidCloudSaveFeature {
void Migrate(PlayerResourcesData& resources, const PlayerPlanetsData& planets);
}
