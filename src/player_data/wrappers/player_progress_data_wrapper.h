/*
 * Gives the other code named access to the saved progress: the setters write straight into the
 * record, so their changes are there for the next save without a further step. They raise no
 * events, so code that depends on a flag has to ask for it. Setters without a value only turn a
 * flag on, while those that take one can also turn it off. The constructor first brings the record
 * into shape, filling in flags that follow from others.
 */
#pragma once

#include "player_data/wrappers/creature_collection_wrapper.h"

// What the player has discovered, learned and unlocked, on whichever planet.
class PlayerProgressDataWrapper : public Owner {
public:
    // The record is kept by reference and must outlive this object. The session number and the
    // count of hand merges are read here, so the statistic data has to be ready first.
    explicit PlayerProgressDataWrapper(PlayerProgressData& record);

    CreatureCollectionWrapper& CreatureCollection() { return collection; }
    int GetCollectionItemsSeenCount() const { return collection.GetNumberOfCreaturesInColletion(); }
    // Reads the first entry alone. The check for an empty list is needed because front may not be
    // called on one.
    int GetLevelUniversity() const { return record.LevelsOfUniverses.empty() ? 0 : record.LevelsOfUniverses.front(); }

    // A number of its own for each new capsule, and for each new box of either kind.
    int GetNextIndexCapsule() { return ++record.NewIndexCapsule; }
    // The counter goes up before it is returned, so 4 in the record gives 5. It is saved, so
    // numbering goes on after a restart.
    int GetNextIndexStoreBox() { return ++record.NewIndexStoreBox; }

    // Lessons.
    bool IsTypeTutorialScenarioPassed(TypeTutorialScenario scenario) const;
    // Call it once for a lesson: it appends without looking for an earlier entry, and the count
    // below is the length of the list.
    void SetTypeTutorialScenarioAsPass(TypeTutorialScenario type) { record.PassedTutorialScenarios.push_back(type); }
    int GetCountPassedTutorialScenarios() const { return static_cast<int>(record.PassedTutorialScenarios.size()); }

    // The narrator's steps. Reading one that does not exist throws; marking it does nothing.
    bool HasSeenNarrativeStep(int index) const { return record.IsStepShown.at(index); }
    // The constructor fills the list up to at least 15 flags, so steps 0 to 14 can be marked and
    // read.
    void SetNarrativeStepSeen(int index);

    // Firsts in space.
    bool HasSeenSpaceMap() const { return record.HasSeenSpaceMap; }
    // Leaves the flag of the button alone. The constructor sets that one for a seen map, so the
    // two may differ until this object is next built.
    void SetSeenSpaceMap() { record.HasSeenSpaceMap = true; }
    bool HasSeenSpaceMapButton() const { return record.HasSeenSpaceButton; }
    void SetSeenSpaceMapButton() { record.HasSeenSpaceButton = true; }
    bool HasStartedFistMission() const { return record.HasStartedFistMission; }
    void SetHasStartedFistMission() { record.HasStartedFistMission = true; }
    bool HasFinishedMission() const { return record.HasFinishedMission; }
    void SetHasFinishedMission() { record.HasFinishedMission = true; }

    // Friends and the community.
    bool HasSeenFriendListPopup() const { return record.HasSeenFriendListPopup; }
    void SetSeenFriendListPopup() { record.HasSeenFriendListPopup = true; }
    bool HasAddedFriend() const { return record.HasAddedFriend; }
    void SetHasAddedFriend() { record.HasAddedFriend = true; }
    bool IsPlayerInvitedToDiscord() const { return record.IsPlayerInvitedToDiscord; }
    void SetIsPlayerInvitedToDiscord(bool value) { record.IsPlayerInvitedToDiscord = value; }

    // Features that open in the course of play.
    bool HasUnlockedBoosters() const { return record.HasUnlockedBoosters; }
    void UnlockBoosters() { record.HasUnlockedBoosters = true; }
    bool HasStartedBoosters() const { return record.HasStartedBoosters; }
    void SetHasStartedBoosters() { record.HasStartedBoosters = true; }
    bool HasUnlockedAchievements() const { return record.HasUnlockedAchievements; }
    // The constructor calls this too when the hand merges exceed 15: 16 unlock the achievements,
    // 15 do not. Nothing in this class locks them again.
    void UnlockAchievements() { record.HasUnlockedAchievements = true; }
    bool HasSeenRoulleteAnim() const { return record.HasSeenRoulleteAnim; }
    void SetHasSeenRoulleteAnim(bool value) { record.HasSeenRoulleteAnim = value; }

    // The creature store and its chest.
    bool VisitedShopAfterTutorial() const { return record.VisitedShopAfterTutorial; }
    void SetVisitedShopAfterTutorial(bool value) { record.VisitedShopAfterTutorial = value; }
    bool HasUsedFreeLootbox() const { return record.HasUsedFreeLootbox; }
    void SetHasUsedFreeLootbox(bool value) { record.HasUsedFreeLootbox = value; }
    int LootboxUnlockCounter() const { return record.LootboxUnlockCounter; }
    // This counter and the next are replaced, not added to: the caller reads the old value and
    // writes the new one, and no range is checked.
    void SetLootboxUnlockCounter(int value) { record.LootboxUnlockCounter = value; }
    int CyborgsOpenedCounter() const { return record.CyborgsOpenedCounter; }
    void SetCyborgsOpenedCounter(int value) { record.CyborgsOpenedCounter = value; }

    // The creature pack that is being handed out.
    int InAppPackCreaturesLeft() const { return record.InAppPackCreaturesLeft; }
    // What is left, the id and the level are separate fields. Setting one leaves the others as
    // they were, so a new pack needs all three.
    void SetInAppPackCreaturesLeft(int value) { record.InAppPackCreaturesLeft = value; }
    int InAppPackCreaturesID() const { return record.InAppPackCreaturesID; }
    void SetInAppPackCreaturesID(int value) { record.InAppPackCreaturesID = value; }
    int InAppPackCreaturesLevel() const { return record.InAppPackCreaturesLevel; }
    void SetInAppPackCreaturesLevel(int value) { record.InAppPackCreaturesLevel = value; }

    // The reminders of an event: which event, the last stage sent, and its wording.
    TypeGameEvent LastGameEvent() const { return record.LastGameEvent; }
    // Does not reset the stage or the wording, so a caller who moves on to another event has to
    // write those as well.
    void SetLastGameEvent(TypeGameEvent value) { record.LastGameEvent = value; }
    int NumberPush() const { return record.NumberPush; }
    void SetNumberPush(int value) { record.NumberPush = value; }
    int NumberPushMassege() const { return record.NumberPushMassege; }
    void SetNumberPushMassege(int value) { record.NumberPushMassege = value; }

    // Critical taps.
    int GetCountX25() const { return record.CountX25; }
    void AddCountX25() { ++record.CountX25; }

    // Refers to the list inside the record. SetPromts replaces its contents, so do not hold on to
    // an element or iterator across that call.
    const std::vector<int>& Promts() const { return record.Promts; }
    void SetPromts(std::vector<int> value) { record.Promts = std::move(value); }

private:
    // Runs once, at the end of the constructor. Merges made later open the achievements only when
    // someone calls UnlockAchievements.
    void CheckUnlockAchievments();

    PlayerProgressData& record;
    CreatureCollectionWrapper collection;
};
