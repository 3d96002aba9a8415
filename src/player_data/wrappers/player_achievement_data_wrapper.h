#pragma once

#include "engine/core/event.h"
#include "game_data/race.h"
#include "player_data/records/player_achievement_data.h"

#include <optional>

// The counters that achievements are measured by, and the levels reached. Features report here what the player did;
// the achievements' watchers listen to the events.
class PlayerAchievementDataWrapper : public Owner {
public:
    explicit PlayerAchievementDataWrapper(PlayerAchievementData& record);

    // Counting. Each event carries the new count.
    void AddToValueOfClicks() { NumberOfClicksIsChangedEvent.Raise(++record.AchievementClick); }
    void AddToValueOfMerges() { NumberOfMergesIsChangedEvent.Raise(++record.AchievementMerge); }
    void ComplitePurchasingCreature() { PurchaseCreatureEvent.Raise(++record.AchievementPurchaseCreature); }
    void CollectFromPiggyBank() { CollectFromPiggyBankEvent.Raise(++record.AchievementCollectFromPiggyBank); }
    void SwitchBetweenEras() { EraSwitchEvent.Raise(++record.AchievementSwitchBetweenEras); }
    void SayAboutReturnToTheGame() { ReturnToTheGameEvent.Raise(++record.AchievementReturnToTheGame); }
    void SayAboutComplitenessOfSpaceMission() { SpaceMissionIsComplitedEvent.Raise(++record.AchievementSpaceMissions); }
    void SayAboutPurchasedPlanet() { PurchasePlanetEvent.Raise(++record.AchievementPlanetPurchase); }
    void PurchaseUpgrade(bool isLastLevel);

    int GetNumberOfClicks() const { return record.AchievementClick; }
    int GetNumberOfMerges() const { return record.AchievementMerge; }
    int GetNumberOfPurchasingCreatures() const { return record.AchievementPurchaseCreature; }
    int GetNumberOfCollectingFromPiggyBank() const { return record.AchievementCollectFromPiggyBank; }
    int GetNumberOfSwitchingBetweenEras() const { return record.AchievementSwitchBetweenEras; }
    int GetNumberOfReturnsToTheGame() const { return record.AchievementReturnToTheGame; }
    int GetNumberOfComplitedSpaceMission() const { return record.AchievementSpaceMissions; }
    int GetNumberOfPurchasedPlanets() const { return record.AchievementPlanetPurchase; }
    int GetNumberOfAchievementPurchaseUpgrades() const { return record.AchievementPurchaseUpgrades; }
    int GetNumberOfMaxLevelUpgrades() const { return record.AchievementMaxLevelUpgrades; }

    Event<int> NumberOfClicksIsChangedEvent;
    Event<int> NumberOfMergesIsChangedEvent;
    Event<int> PurchaseCreatureEvent;
    Event<int> CollectFromPiggyBankEvent;
    Event<int> EraSwitchEvent;
    Event<int> ReturnToTheGameEvent;
    Event<int> SpaceMissionIsComplitedEvent;
    Event<int> PurchasePlanetEvent;
    Event<int> NumberOfPurchasedUpgradesIsChangedEvent;
    Event<int> NumberOfMaxLevelUpgradesIsChangedEvent;

    // The longest that the player has done nothing, in seconds.
    void SetIdleTime(int time);
    int GetMaxIdleTime() const { return record.AchievementIdleLength; }
    int GetIdleTimeLength() const { return GetMaxIdleTime(); }
    bool PlayerAlreadyDidNothing() const;
    Event<int> PlayerDidNothing;

    // What is only passed on.
    void ChooseWayOfEvolution(TypeRace race) { ChoseWayOfEvolutionEvent.Raise(static_cast<int>(race)); }
    void SayAboutOpenedSuperCreature(TypeRace race) { SuperCreatureIsOpenedEvent.Raise(static_cast<int>(race)); }
    void CreatureCollectionRefresh();
    void SayAboutUnlockAchievement(bool isOpenPopup);
    void OpenSettings() { OpenSettingsEvent.Raise(1); }
    void OpenCredits() { OpenCreditsEvent.Raise(1); }
    void CollectFromFullPiggyBank() { CollectFromFullPiggyBankEvent.Raise(1); }

    Event<int> ChoseWayOfEvolutionEvent;       // the race
    Event<int> SuperCreatureIsOpenedEvent;     // the race
    Event<int> CreatureCollectionRefreshEvent; // the size of the collection
    Event<int> UnlockAchievementEvent;         // the levels reached, or -1 when their list is opened
    Event<int> OpenSettingsEvent;
    Event<int> OpenCreditsEvent;
    Event<int> CollectFromFullPiggyBankEvent;

    // Repeats what the save holds, so that levels which it has already earned are recognised.
    void RefreshAchievementsForOldPlayers();

    // The levels reached. The number of those of a kind is also the index of its next.
    void AddAchievement(TypeAchievement type, const std::string& key);
    std::optional<AchievementItem> GetAchievementItem(const std::string& key) const;
    std::vector<AchievementItem> GetAchievementsByType(TypeAchievement type) const;
    int GetLevelOfAchievement(TypeAchievement type) const;
    int GetNumberOfUnlockedAchievements() const { return static_cast<int>(record.Achievements.size()); }
    int GetNumberOfUnlockAchievements() const { return GetNumberOfUnlockedAchievements(); }
    int GetNumberOfRewardedAchievements() const;
    void DeleteAchievements(TypeAchievement type);
    void ClearAllAchievements();

    // For development.
    void AddToValueOfClicksForTest() { NumberOfClicksIsChangedEvent.Raise(record.AchievementClick += 10000); }
    void AddToValueOfMergesForTest() { NumberOfMergesIsChangedEvent.Raise(record.AchievementMerge += 100); }

private:
    PlayerAchievementData& record;
};
