#pragma once

#include "engine/core/event.h"
#include "player_data/wrappers/planet_improvements_data_wrapper.h"

class PlanetProgressDataWrapper;

// A planet's level. Merges fill its bar, and a full bar raises the level once the reward of the level before has been
// taken; until then the merges go on counting.
class PlanetLevelDataWrapper : public Owner {
public:
    PlanetLevelDataWrapper(PlanetLevelData& record, PlanetProgressDataWrapper& planetProgress);

    void AddMerge();
    // Gains one level if the bar is full, and another for each that is asked for while it does.
    void GoToNextLevel();
    void Refresh() { GoToNextLevel(); }
    void CheckConditionsOfFullness() { GoToNextLevel(); }
    int GetLevel() const { return record.Level; }

    // The reward. The last level is the one up to which rewards have been paid.
    bool IsRewardGotten() const { return record.IsRewardGotten; }
    void GetReward();
    int GetLastLevel() const { return record.LastLevel; }
    void SetLastLevel(int level) { record.LastLevel = level; }

    // The bar. The full target is the merges that a level takes with the current planet's upgrade.
    int GetMerges() const { return record.NumberOfMerges; }
    int GetFullTarget() const;
    float GetProgress() const;
    std::pair<int, int> GetDetailedProgress() const { return {GetMerges(), GetFullTarget()}; }
    int GetDecreasePercent() const;
    int GetTarget() const { return record.Target; }
    static int GetTargetForNewLevel() { return 30; }

    // A reward was taken. Its listeners are dropped when the player leaves the planet.
    Event<int> LevelUpEvent;
    Event<> ProgresChangeEvent;
    void Unsubscribe() { LevelUpEvent.Clear(); }

private:
    void GainLevel();

    PlanetLevelData& record;
    Ref<ImprovementDataItemWrapper> mergeScale;
    bool isLevelling = false;
    bool isNextLevelAsked = false;
};
