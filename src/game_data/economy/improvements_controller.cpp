/*
 * Decides which upgrades a planet offers and whether one of them still waits to be seen. An
 * upgrade passes two gates: it becomes accessible once the planet has discovered enough creatures,
 * and then it has to collect merges before it is listed. New creatures, merges and planet changes
 * drive this, and each ends in CheckUpgrades, which unlocks what it can and rebuilds the one
 * shared flag that HasNewImprovements reads. Access and merge counts live in the planets' own
 * records.
 */
#include "game_data/economy/improvements_controller.h"

#include "engine/core/names.h"
#include "engine/scene/binder.h"
#include "experiments/monetization/featuring_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/creatures/cat_controller.h"
#include "game_data/tables/improvements_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

namespace {

constexpr int mergesUntilListed = 3;

// Holds the result for the last planet checked, not for all planets together.
bool hasUnseen = false;

ImprovementDataItemWrapper& RecordOf(PlanetItemWrapper& planet, TypeImprovement type) {
    return *planet.PlanetProgressData().PlanetImprovementsData().GetImprovementData(type);
}

void AddMerges(ImprovementDataItemWrapper& record, int count) {
    for (int merge = 0; merge < count; ++merge)
        record.AddMerge();
}

// How many creatures a planet must have discovered; none for an upgrade that never unlocks.
std::optional<int> ThresholdOf(TypeImprovement type) {
    // This experiment takes precedence: its table gives a number for every kind, even those that
    // have none below.
    if (FeaturingHelper::IsExperimentActive())
        return ImprovementsDB::GetNumberCreatureToOpen(type);
    const bool remote = RemoteUpgradeBalanceHelper::IsExperimentActive();
    switch (type) {
        using enum TypeImprovement;
    case CreatingCapsuleTime: return 5;
    // A threshold of 0 is met with nothing discovered, so the first check unlocks the upgrade.
    case AutoCollectCoins: return remote ? 0 : 6;
    case StartCatLevel: return 9;
    case MergeScale: return remote ? 0 : 8;
    case CapsuleRegion2: return 8;
    case CapsuleRegion3: return 14;
    case CapsuleRegion4: return 20;
    case AutoBurstBubble:
    case Mutagen:
    case Null: return std::nullopt;
    default: return 0;
    }
}

void TryUnlock(PlanetItemWrapper& planet, TypeImprovement type) {
    const std::optional<int> threshold = ThresholdOf(type);
    if (!threshold)
        return;
    ImprovementDataItemWrapper& record = RecordOf(planet, type);
    const bool reached = planet.PlanetProgressData().GetNumberOpenedCreatures() >= *threshold;
    const bool regional = type >= TypeImprovement::CapsuleRegion2 && type <= TypeImprovement::CapsuleRegion4;
    // With the thresholds above, region 2 needs 8 discoveries, but in the classic balance two
    // creatures with id 8 - 2 = 6 open it too.
    if (!regional || RemoteUpgradeBalanceHelper::IsExperimentActive()) {
        record.SetIsAccessible(reached);
    } else if (reached || planet.PlanetResourceData().GetCountCreaturesById(*threshold - 2) == 2) {
        // The classic balance offers a region's capsules as soon as it holds its first pair, and without the wait.
        record.SetIsAccessible(true);
        AddMerges(record, mergesUntilListed);
    }
}

void CheckUpgrades(PlanetItemWrapper& planet) {
    hasUnseen = false;
    for (const TypeImprovement type : EnumValues<TypeImprovement>()) {
        const ImprovementDataItemWrapper& record = RecordOf(planet, type);
        if (!record.IsAccessible())
            TryUnlock(planet, type);
        // Read after TryUnlock, so an upgrade unlocked in this pass can raise the flag at once.
        hasUnseen |= record.IsAccessibleAndEnoughtMerges() && !record.IsShowed();
    }
}

} // namespace

void ImprovementsController::Refresh() {
    CheckUpgrades(*PlayerData::DataPlanets().GetCurrentPlanet());
}

void ImprovementsController::ShowAfterRestore() {
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    for (int index = 0; index < planets.GetNumberOfPlanets(); ++index) {
        PlanetItemWrapper& planet = *planets.GetPlanetByIndex(index);
        // Unlocks first what the discoveries allow, because the loop below credits merges to
        // accessible upgrades only.
        CheckUpgrades(planet);
        for (const TypeImprovement type : EnumValues<TypeImprovement>()) {
            if (ImprovementDataItemWrapper& record = RecordOf(planet, type); record.IsAccessible())
                AddMerges(record, mergesUntilListed + 1);
        }
        // The credited merges can change what is listed, so the flag is worked out again.
        CheckUpgrades(planet);
    }
}

bool ImprovementsController::HasNewImprovements() {
    return hasUnseen;
}

void ImprovementsController::TryAddMerge() {
    PlanetItemWrapper& planet = *PlayerData::DataPlanets().GetCurrentPlanet();
    for (const TypeImprovement type : EnumValues<TypeImprovement>()) {
        ImprovementDataItemWrapper& record = RecordOf(planet, type);
        // Merges count only between unlocking and listing; after that the counter rests.
        if (record.IsAccessible() && !record.IsAccessibleAndEnoughtMerges())
            record.AddMerge();
    }
    // Checked after counting, so an upgrade unlocked here starts its count with the next merge.
    CheckUpgrades(planet);
}

void ImprovementsController::OnCreate() {
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    planets.GetCurrentPlanet()->PlanetProgressData().OpenedNewCreatureEvent.Add(this, &ImprovementsController::Refresh);
    planets.OnPlanetChanged.Add(this, &ImprovementsController::Refresh);
    CatController::CatsMergedEvent.Add(this, &ImprovementsController::TryAddMerge);
    // The flag starts as false and would stay so until the first event.
    Refresh();
}

REGISTER_COMPONENT(ImprovementsController);
