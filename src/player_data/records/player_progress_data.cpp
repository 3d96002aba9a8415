/*
 * Describes to the archive what the player has discovered, learned and unlocked across planets,
 * together with the progress fields from before planets. The older fields stay listed because the
 * migration takes its input from them after a save has been read. Each string is a stored key, so
 * its spelling must be kept even where it looks odd or differs in case from its neighbours.
 */
#include "player_data/records/player_progress_data.h"

#include "engine/core/archive.h"

void CreatureCollectionItem::Fields(Archive& a) {
    // Creature and race together identify a discovery: the same creature can be listed once more
    // under another race.
    a("IdCreature", IdCreature);
    a("Race", Race);
    a("HasReward", HasReward);
}

void PlayerProgressData::Fields(Archive& a) {
    a("NewIndexCapsule", NewIndexCapsule);
    a("NewIndexStoreBox", NewIndexStoreBox);
    a("CreatureCollectionList", CreatureCollectionList);
    a("PassedTutorialScenarios", PassedTutorialScenarios);
    a("IsRegionsShowingFixed", IsRegionsShowingFixed);
    a("HasSeenFriendListPopup", HasSeenFriendListPopup);
    a("HasSeenSpaceMap", HasSeenSpaceMap);
    a("HasSeenSpaceButton", HasSeenSpaceButton);
    a("HasStartedFistMission", HasStartedFistMission);
    a("HasFinishedMission", HasFinishedMission);
    a("HasAddedFriend", HasAddedFriend);
    a("HasUnlockedBoosters", HasUnlockedBoosters);
    a("HasStartedBoosters", HasStartedBoosters);
    a("HasUnlockedAchievements", HasUnlockedAchievements);
    a("HasOpenedAchievements", HasOpenedAchievements);
    a("HasCollectedAchievements", HasCollectedAchievements);
    a("IsPlayerInvitedToDiscord", IsPlayerInvitedToDiscord);
    a("SeenCollectionItemsCount", SeenCollectionItemsCount);
    a("IsStepShown", IsStepShown);
    a("LootboxUnlockCounter", LootboxUnlockCounter);
    a("CyborgsOpenedCounter", CyborgsOpenedCounter);
    a("HasUsedFreeLootbox", HasUsedFreeLootbox);
    a("VisitedShopAfterTutorial", VisitedShopAfterTutorial);
    a("InAppPackCreaturesLevel", InAppPackCreaturesLevel);
    a("InAppPackCreaturesLeft", InAppPackCreaturesLeft);
    a("InAppPackCreaturesID", InAppPackCreaturesID);
    a("Promts", Promts);
    a("NumberPush", NumberPush);
    a("NumberPushMassege", NumberPushMassege);
    a("LastGameEvent", LastGameEvent);
    a("CountX25", CountX25);
    a("HasSeenRoulleteAnim", HasSeenRoulleteAnim);
    // From here on come the fields from before planets. Without these entries an old save would
    // reach the migration with default values, and the first planet would start without the old
    // regions, purchases and upgrades.
    a("NumberOfOpenedCatsInRegion", NumberOfOpenedCatsInRegion);
    a("CountOfBoughtCats", CountOfBoughtCats);
    a("CountOfBoughtCatsForMoney", CountOfBoughtCatsForMoney);
    a("OpenedCatsInRegion", OpenedCatsInRegion);
    a("LevelsOfUniverses", LevelsOfUniverses);
    a("NewActiveUniverse", NewActiveUniverse);
    a("ActualRace", ActualRace);
    // Also the name of a key inside each planet's progress. The two do not clash, as each record
    // describes its own entries.
    a("MergeCount", MergeCount);
    a("IsChoosedWayOfEvolution", IsChoosedWayOfEvolution);
    a("OpenedRaceCats", OpenedRaceCats);
    // Lower case, unlike "Improvements" in the planet's progress; the two keys belong to different
    // records and are not interchangeable.
    a("improvements", improvements);
}
