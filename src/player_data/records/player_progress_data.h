/*
 * Defines the progress that belongs to the player and not to one planet, and keeps the older
 * single-world progress beside it. A save is read into these fields through Fields, after which
 * the migration hands the older part to the first planet and starts the creature collection anew.
 * Code that needs the progress of a planet should read PlanetProgressData, since several fields
 * here share its names but hold the state from before the move.
 */
#pragma once

#include "events/type_game_event.h"
#include "player_data/records/legacy_records.h"
#include "player_data/records/planet_item.h"
#include "tutorial/type_tutorial_scenario.h"

#include <memory>
#include <vector>

class Archive;

// A creature that the player has discovered, as one race.
struct CreatureCollectionItem {
    // Declared because the constructor below would otherwise suppress it; it gives creature 0 of
    // the Simple race with its reward untaken.
    CreatureCollectionItem() = default;
    CreatureCollectionItem(int idCreature, TypeRace race, bool hasReward)
        : IdCreature(idCreature), Race(race), HasReward(hasReward) {}

    int IdCreature = 0;
    TypeRace Race = TypeRace::Simple;
    bool HasReward = true; // the reward for the discovery is still to be taken

    void Fields(Archive& a);
};

// What the player has discovered, learned and unlocked, on whichever planet.
struct PlayerProgressData {
    int NewIndexCapsule = 0;
    int NewIndexStoreBox = 0;
    std::vector<std::shared_ptr<CreatureCollectionItem>> CreatureCollectionList;
    std::vector<TypeTutorialScenario> PassedTutorialScenarios;

    // The migration sets this when it marks each old region as shown to the player.
    bool IsRegionsShowingFixed = false;
    bool HasSeenFriendListPopup = false;
    bool HasSeenSpaceMap = false;
    bool HasSeenSpaceButton = false;
    bool HasStartedFistMission = false;
    bool HasFinishedMission = false;
    bool HasAddedFriend = false;
    bool HasUnlockedBoosters = false;
    bool HasStartedBoosters = false;
    bool HasUnlockedAchievements = false;
    bool HasOpenedAchievements = false;
    bool HasCollectedAchievements = false;
    bool IsPlayerInvitedToDiscord = false;
    int SeenCollectionItemsCount = 0;
    std::vector<bool> IsStepShown;

    int LootboxUnlockCounter = 0;
    int CyborgsOpenedCounter = 0;
    bool HasUsedFreeLootbox = false;
    bool VisitedShopAfterTutorial = false;
    int InAppPackCreaturesLevel = 0;
    int InAppPackCreaturesLeft = 0;
    int InAppPackCreaturesID = 0;

    std::vector<int> Promts;
    int NumberPush = 0;
    int NumberPushMassege = 2;
    TypeGameEvent LastGameEvent = TypeGameEvent::NewYear2020;
    int CountX25 = 0;
    bool HasSeenRoulleteAnim = false;

    // From before planets: the migration moves these into the first one.
    std::vector<int> NumberOfOpenedCatsInRegion = {1};
    // The migration uses only the length of this list: when it equals that of
    // CountOfBoughtCatsForMoney, a creature with purchases also counts as shown in the store.
    std::vector<int> CountOfBoughtCats;
    std::vector<CountBoughtCats> CountOfBoughtCatsForMoney;
    std::vector<RegionInfo> OpenedCatsInRegion;
    std::vector<int> LevelsOfUniverses;
    int NewActiveUniverse = 0;
    // Becomes the first planet's race, unless the old save had reached the region of the second
    // evolution choice, which gives Biomass.
    TypeRace ActualRace = TypeRace::Simple;
    int MergeCount = 0;
    bool IsChoosedWayOfEvolution = false;
    std::vector<RaceCatInfo> OpenedRaceCats;
    // The migration moves these pointers to the planet, adds an entry for each type that is
    // missing, and leaves this list empty.
    std::vector<std::shared_ptr<ImprovementData>> improvements;

    void Fields(Archive& a);
};
