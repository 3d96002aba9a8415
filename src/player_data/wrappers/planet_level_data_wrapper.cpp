#include "player_data/wrappers/planet_level_data_wrapper.h"

#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"

PlanetLevelDataWrapper::PlanetLevelDataWrapper(PlanetLevelData& record, PlanetProgressDataWrapper& planetProgress)
    : record(record),
      mergeScale(planetProgress.PlanetImprovementsData().GetImprovementData(TypeImprovement::MergeScale)) {}

void PlanetLevelDataWrapper::AddMerge() {
    ++record.NumberOfMerges;
    ProgresChangeEvent.Raise();
    if (record.IsRewardGotten) {
        GoToNextLevel();
        ProgresChangeEvent.Raise();
    }
}

void PlanetLevelDataWrapper::GoToNextLevel() {
    const int target = GetFullTarget();
    if (record.NumberOfMerges < target)
        return;
    ++record.Level;
    record.NumberOfMerges -= target;
    record.Target = GetTargetForNewLevel();
    PlayerData::DataResources().CoinsPerSecond().CalculateCoinsPerSecond(true);
    ProgresChangeEvent.Raise();
    record.IsRewardGotten = false;
}

void PlanetLevelDataWrapper::GetReward() {
    if (record.IsRewardGotten)
        return;
    record.IsRewardGotten = true;
    GoToNextLevel();
    LevelUpEvent.Raise(record.Level);
}

int PlanetLevelDataWrapper::GetFullTarget() const {
    const PlanetLevelDataWrapper& current = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetLevelData();
    return ToInt(current.mergeScale->TableValue().value_or(GetTargetForNewLevel()));
}

float PlanetLevelDataWrapper::GetProgress() const {
    return Clamp01(static_cast<float>(GetMerges()) / static_cast<float>(GetFullTarget()));
}

int PlanetLevelDataWrapper::GetDecreasePercent() const {
    return mergeScale->IsBoughtForUsing() ? ToInt(mergeScale->TableValue().value_or(0)) : 0;
}
