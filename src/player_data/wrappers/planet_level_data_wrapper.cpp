#include "player_data/wrappers/planet_level_data_wrapper.h"

#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"

#include <utility>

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

// Whoever hears of a level may ask for the next one at once, as the level bar does: that is taken here, one level
// after another, and never deeper on the stack.
void PlanetLevelDataWrapper::GoToNextLevel() {
    if (std::exchange(isLevelling, true)) {
        isNextLevelAsked = true;
        return;
    }
    const struct Done {
        bool& isLevelling;
        ~Done() { isLevelling = false; }
    } done{isLevelling};
    do {
        isNextLevelAsked = false;
        GainLevel();
    } while (isNextLevelAsked);
}

void PlanetLevelDataWrapper::GainLevel() {
    const int target = GetFullTarget();
    // A table whose level takes no merges would give levels without end.
    if (target <= 0 || record.NumberOfMerges < target)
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
