#pragma once

#include "game_data/race.h"
#include "tutorial/achievements/achievement_watcher_base.h"

// A kind whose targets are race numbers. Its event carries a race, and there is nothing to count.
class AchievementWatcherRaceBase : public AchievementWatcherBase {
public:
    float GetProgress() const override { return noProgress; }

protected:
    using AchievementWatcherBase::AchievementWatcherBase;

    // A refresh passes this value on, so it must not be taken for a race.
    void SetActualValue() override;
    // False when no level has that race, or it is reached already.
    bool ReachRace(int race);
};

// One level for each way of a fork, and the last for having a planet of each at once.
class AchievementWatcherChooseBase : public AchievementWatcherRaceBase {
public:
    explicit AchievementWatcherChooseBase(TypeAchievement type);

protected:
    void AchievementDataChanged(int race) override;
    void CheckComplitenessOfGroup();

    virtual std::vector<TypeRace> GetNecessaryRacesForFullComleteness() const;
    // The way that a planet stands for, besides that of its own race.
    virtual TypeRace GetPlanetRace(TypeRace actualRace) const { return actualRace; }
};

// The first fork, which planets go on standing for after they have passed the second.
class AchievementWatcherChooseHybridOrCyborgs final : public AchievementWatcherChooseBase {
public:
    AchievementWatcherChooseHybridOrCyborgs() : AchievementWatcherChooseBase(TypeAchievement::ChooseHybridsCyborgs) {}

private:
    TypeRace GetPlanetRace(TypeRace actualRace) const override;
};

// A planet of each of the four final races.
class AchievementWatcherChooseAllLastWays final : public AchievementWatcherChooseBase {
public:
    AchievementWatcherChooseAllLastWays() : AchievementWatcherChooseBase(TypeAchievement::ChooseAllTypes) {}

    void Validate() override { CheckComplitenessOfGroup(); }

private:
    void AchievementDataChanged(int) override { CheckComplitenessOfGroup(); }
    std::vector<TypeRace> GetNecessaryRacesForFullComleteness() const override;
};

// One level for the top creature of each final race, then one for two of them and one for all four.
class AchievementWatcherSuperCreature final : public AchievementWatcherRaceBase {
public:
    AchievementWatcherSuperCreature();

    void Validate() override;

private:
    void AchievementDataChanged(int race) override;
    void CheckOtherAchievementsInCurrentGroup();
};
