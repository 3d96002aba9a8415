/*
 * Checks rules of progress, statistics and achievements that only show over several calls,
 * sessions or clock steps. A test starts or loads a player, calls the wrappers that PlayerData
 * hands out, and sometimes edits the raw document under them to stand in for an older save. The
 * clock is moved by hand through TimeController, so days and play time come out exactly.
 */
#include "player_data/clock/time_controller.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "support/player_fixture.h"

namespace {

using ProgressTest = PlayerFixture;

TEST_F(ProgressTest, OnlyANewPlayerHearsTheStoryFromItsBeginning) {
    Start();
    EXPECT_FALSE(PlayerData::DataProgress().HasSeenNarrativeStep(0));

    // With a session already counted, a progress record in which no narrative step was set belongs
    // to an old player, so step 14 counts as seen. Creature 20 is stored under Hybrids but must be
    // found under Biomass.
    Document().StatisticData.Session = 1;
    PlayerProgressData old;
    old.CreatureCollectionList = {std::make_shared<CreatureCollectionItem>(20, TypeRace::Hybrids, true),
                                  std::make_shared<CreatureCollectionItem>(17, TypeRace::Simple, true)};
    PlayerProgressDataWrapper progress(old);
    EXPECT_TRUE(progress.HasSeenNarrativeStep(14));
    EXPECT_TRUE(progress.CreatureCollection().IsCreatureInCollection(20, TypeRace::Biomass));
    EXPECT_TRUE(progress.CreatureCollection().IsCreatureInCollection(17, TypeRace::Simple));
}

TEST_F(ProgressTest, ARediscoveryMovesToTheEndAndPaysNoSecondReward) {
    Start();
    CreatureCollectionWrapper& collection = PlayerData::DataProgress().CreatureCollection();
    Scope scope;
    int reports = 0;
    PlayerData::DataAchievement().CreatureCollectionRefreshEvent.Add(&scope, [&] { ++reports; });

    collection.TryAddCreatureToCollection(5, TypeRace::Simple, false);
    collection.TryAddCreatureToCollection(5, TypeRace::Hybrids, true);
    // Repeats the first pair of id and race: no third report comes, and the entry has no reward
    // although true is passed.
    collection.TryAddCreatureToCollection(5, TypeRace::Simple, true);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(collection.GetCreatureCollectionItems().back()->Race, TypeRace::Simple);
    EXPECT_FALSE(collection.GetCreatureCollectionItems().back()->HasReward);
}

TEST_F(ProgressTest, TheFirstDayWaitsForTheTrueTime) {
    ASSERT_TRUE(Load());
    TimeController::Instance().HardSetSyncTime(3);
    EXPECT_EQ(PlayerData::DataStatistic().CurrentDay(), 0);

    Play(5);
    ASSERT_TRUE(SynchronizedTime::IsTimeSynced());
    EXPECT_EQ(PlayerData::DataStatistic().CurrentDay(), 0);
    TimeController::Instance().HardSetSyncTime(TimeController::Instance().GetCurrentTime() + 86400);
    EXPECT_EQ(PlayerData::DataStatistic().CurrentDay(), 1);
}

TEST_F(ProgressTest, PlayTimeIgnoresAClockThatStepsBack) {
    Start();
    PlayerStatisticDataWrapper& statistics = PlayerData::DataStatistic();
    // Closes what Start has counted, so that only the steps below enter the next duration: 30 + 0
    // + 10 = 40.
    statistics.CompliteLastSession();
    for (const double step : {30, -500, 10}) {
        TimeController::Instance().HardSetSyncTime(TimeController::Instance().GetCurrentTime() + step);
        statistics.RefreshSessionDuration();
    }
    statistics.CompliteLastSession();
    EXPECT_EQ(Document().StatisticData.LastSessionDuration, 40);
}

TEST_F(ProgressTest, AchievementsAreClearedOnceAndCountReturnsFromTheSecondSession) {
    Start();
    PlayerData::DataStatistic().NewSession();
    PlayerData::DataStatistic().NewSession();
    PlayerData::DataAchievement().AddAchievement(TypeAchievement::Merge, "key");
    PlayerData::DataAchievement().AddAchievement(TypeAchievement::Merge, "key");
    PlayerData::Save();

    Restart();
    EXPECT_EQ(PlayerData::DataAchievement().GetNumberOfReturnsToTheGame(), 1);
    EXPECT_EQ(PlayerData::DataAchievement().GetLevelOfAchievement(TypeAchievement::Merge), 1);

    // With the flag down, building the wrapper over the record clears the achievements.
    Document().StatisticData.IsAchievementWasCleared = false;
    EXPECT_EQ(PlayerAchievementDataWrapper(Document().AchievementData).GetNumberOfUnlockedAchievements(), 0);
}

} // namespace
