/*
 * Checks the wrappers around a player's planets: which planets are owned, and each one's
 * creatures, purchases, boxes, bubbles, level and upgrades. Most tests change the home planet of a
 * new game through its wrapper, then read the result back or count the events it sent. Two build a
 * wrapper over records of their own instead. Recharging depends on the time, so those tests set
 * the clock by hand and then call the recharge themselves.
 */
#include "game_data/tables/improvements_db.h"
#include "player_data/clock/time_controller.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "support/player_fixture.h"

namespace {

// Not a main planet: with 0, 7 and 3 owned, the main planets number two and the last of them is 3.
constexpr int rewardPlanet = 7;

class OwnedPlanetsTest : public PlayerFixture {
protected:
    OwnedPlanetsTest() { Start(); }

    static PlayerPlanetsDataWrapper& Planets() { return PlayerData::DataPlanets(); }
    // The reference holds only until Restart, which replaces the wrappers.
    static PlanetItemWrapper& Home() { return *Planets().GetPlanet(0); }

    Scope scope;
};

TEST_F(OwnedPlanetsTest, TellsIdsFromIndexesAndMainPlanetsFromRewards) {
    const Ref<PlanetItemWrapper> home = &Home();
    Planets().CreatePlanet(rewardPlanet);
    Planets().CreatePlanet(3);

    // Indexes follow the order of creation, 0, 7, 3, so index 2 is planet 3, while no planet has
    // the id 2.
    EXPECT_EQ(Planets().GetPlanet(3).Get(), Planets().GetPlanetByIndex(2).Get());
    EXPECT_FALSE(Planets().GetPlanet(2));
    EXPECT_EQ(Planets().GetIdLastMainPlanet(), 3);
    EXPECT_EQ(Planets().GetMainPlanets().size(), 2u);
    EXPECT_FALSE(Planets().GetPlanet(rewardPlanet)->PlanetProgressData().FirstSeenPlanet());

    // Adding planets must not move the wrappers already handed out. After a restart the old one is
    // gone, and the Ref turns empty instead of dangling.
    EXPECT_EQ(home.Get(), &Home());
    Restart();
    EXPECT_FALSE(home);
}

TEST_F(OwnedPlanetsTest, OpensCreaturesInOrderUntilThePlanetIsLeft) {
    PlanetProgressDataWrapper& progress = Home().PlanetProgressData();
    progress.CreatureIsAppeared(8);
    EXPECT_TRUE(progress.IsCreatureOpened(8, 1));
    EXPECT_FALSE(progress.IsCreatureOpened(9, 1));
    EXPECT_FALSE(progress.IsCreatureOpened(2, 2));

    std::vector<int> opened;
    int newRegions = 0;
    progress.OpenedNewCreatureEvent.Add(&scope, [&](int id) { opened.push_back(id); });
    Planets().OnRegionCreatedInPlanet.Add(&scope, [&] { ++newRegions; });
    // Creature 4 is already open, since 8 opened all up to itself, so nothing is announced.
    // Creature 12 then opens 9, 10, 11 and 12 in that order, and one region comes with them.
    progress.CreatureIsAppeared(4);
    progress.CreatureIsAppeared(12);
    EXPECT_EQ(opened, (std::vector{9, 10, 11, 12}));
    EXPECT_EQ(newRegions, 1);
    EXPECT_TRUE(PlayerData::DataProgress().CreatureCollection().IsCreatureInCollection(3, TypeRace::Simple));

    Planets().CreatePlanet(1);
    Planets().SetCurrentPlanet(1);
    // The home planet is no longer the current one, so its creatures are not announced and the
    // list stays at four.
    progress.CreatureIsAppeared(18);
    EXPECT_EQ(opened.size(), 4u);
    EXPECT_EQ(newRegions, 2);
}

TEST_F(OwnedPlanetsTest, CountsPurchasesEvenOfACreatureThatIsNotOpen) {
    PlanetProgressDataWrapper& progress = Home().PlanetProgressData();
    EXPECT_EQ(progress.GetNumberAvailableCreaturesInStore(), 1);
    progress.CreatureWasBought(0, TypeMoney::Coin);
    progress.CreatureWasBought(0, TypeMoney::Free);
    // Creature 20 is not open, yet its purchase is recorded, and only under the currency that paid
    // for it.
    progress.CreatureWasBought(20, TypeMoney::Diamond);
    EXPECT_EQ(progress.GetCountOfBoughtCreature(20, TypeMoney::Diamond), 1);
    EXPECT_EQ(progress.GetCountOfBoughtCreature(20, TypeMoney::Coin), 0);

    Document().StatisticData.NumberOfQuickBuyingCreatures = 1;
    EXPECT_TRUE(progress.IsCountOfCreatureBougth1());
}

TEST_F(OwnedPlanetsTest, RepairsAnOldPlanet) {
    // The record belongs to no running game; the wrapper's constructor does the repair. Hybrids
    // becomes Biomass with the second way chosen, the 17 merges move to the level data, and the
    // recharge time of 500 becomes 43200 seconds, twelve hours.
    const auto old = std::make_shared<PlanetItem>();
    old->PlanetProgressData.OpenedRegions.assign(4, {.OpenedCreatures = {OpenedCreatureInfo()}});
    old->PlanetProgressData.ActualRace = TypeRace::Hybrids;
    old->PlanetProgressData.MergeCount = 17;
    old->PlanetCapsuleData.RegionData[2].ChargeTime = 500;

    PlanetItemWrapper planet(old);
    EXPECT_EQ(planet.PlanetProgressData().ActualRace(), TypeRace::Biomass);
    EXPECT_TRUE(planet.PlanetProgressData().HasChoosenSecondWayOfEvolution());
    EXPECT_TRUE(planet.PlanetProgressData().FirstSeenPlanet());
    EXPECT_EQ(planet.PlanetLevelData().GetMerges(), 17);
    EXPECT_EQ(planet.PlanetCapsuleData().GetRechargeTime(2), 43200);
}

TEST_F(OwnedPlanetsTest, FindsTheFirstOfAnIndexAndRemovesAll) {
    PlanetResourceDataWrapper& field = Home().PlanetResourceData();
    // Both boxes have index 5 and differ only in IdCat, which shows which of them is returned.
    for (const int idCat : {1, 2})
        field.AddCreaturesPackBox(std::make_shared<CreaturePackBoxElement>(CreaturePackBoxElement{5, idCat}));

    EXPECT_EQ(field.GetRandomCreaturePackBoxItem()->Index, 5);
    // An empty store gives an item with index -1, not a null pointer, so callers test the index.
    EXPECT_EQ(field.GetRandomStoreBoxItem()->Index, -1);
    EXPECT_FALSE(field.GetCreaturesPackBox(4, true));
    // Passing true removes each box of that index, though only the first is returned. The miss on
    // index 4 before it removed nothing.
    EXPECT_EQ(field.GetCreaturesPackBox(5, true)->IdCat, 1);
    EXPECT_EQ(field.GetCountCreaturePackBoxBox(), 0);
}

TEST_F(OwnedPlanetsTest, BubblesRechargeOnlyAfterTheLastOneAndItsTime) {
    constexpr int region = 2;
    PlanetCapsulesDataWrapper& bubbles = Home().PlanetCapsuleData();
    ITimeController& clock = TimeController::Instance();
    // Regions count from zero, so region 2 takes its number of bubbles from CapsuleRegion3.
    const int charge = ToInt(ImprovementsDB::GetImprovementLevelInfo(TypeImprovement::CapsuleRegion3, 0)->Value);

    bubbles.ActivateBubbling(0, region);
    for (int index = 0; index < charge; ++index) {
        // The activation time stays 0 while bubbles are left; the wait starts with the last one
        // used, not the first.
        EXPECT_EQ(bubbles.GetRegionData(region)->LastActivationTime, 0);
        bubbles.AddNewCapsule(region, {.Index = index});
    }
    const double due = clock.GetCurrentTime() + 43200;
    clock.HardSetSyncTime(due);
    bubbles.RechargeBubbles(0, region);
    // At exactly 43200 seconds the region is still empty, and a single added bubble must not wake
    // it early. One second more fills it.
    bubbles.AddBubbleToMax(region);
    EXPECT_FALSE(bubbles.IsBubblingActive(region));

    clock.HardSetSyncTime(due + 1);
    bubbles.RechargeBubbles(0, region);
    EXPECT_EQ(bubbles.GetBubblesLeft(region), charge);
}

TEST_F(OwnedPlanetsTest, BubblesOnAClockSetBackBeforeTheirLastOneRechargeInTheirOwnTime) {
    constexpr int region = 2;
    PlanetCapsulesDataWrapper& bubbles = Home().PlanetCapsuleData();
    ITimeController& clock = TimeController::Instance();
    bubbles.ActivateBubbling(0, region);
    while (bubbles.IsBubblingActive(region))
        bubbles.AddNewCapsule(region, {.Index = bubbles.GetBubblesLeft(region)});

    const double setBack = clock.GetCurrentTime() - 86400;
    clock.HardSetSyncTime(setBack);
    // This call finds the clock behind the last bubble and starts the wait afresh from there.
    // Counted from the old time, the wait would be 86400 + 43200 = 129600 seconds.
    bubbles.RechargeBubbles(0, region);
    clock.HardSetSyncTime(setBack + 43201);
    bubbles.RechargeBubbles(0, region);
    EXPECT_TRUE(bubbles.IsBubblingActive(region)) << "Twelve hours from the moment the clock was found behind";
}

TEST_F(OwnedPlanetsTest, TheNextLevelWaitsForTheRewardAndKeepsItsMerges) {
    PlanetLevelDataWrapper& level = Home().PlanetLevelData();
    std::vector<int> announced;
    level.LevelUpEvent.Add(&scope, [&](int reached) { announced.push_back(reached); });

    const int target = level.GetFullTarget();
    // Merges past the target fill the progress to 1 and no further, and the level stays at 2 until
    // the reward is taken. The 5 extra merges then carry over.
    for (int merge = 0; merge < 2 * target + 5; ++merge)
        level.AddMerge();
    EXPECT_EQ(level.GetLevel(), 2);
    EXPECT_EQ(level.GetProgress(), 1);

    level.GetReward();
    EXPECT_EQ(level.GetMerges(), 5);
    EXPECT_FALSE(level.IsRewardGotten());
    // Further claims without new merges must not raise the level: no 4 is announced.
    level.GetReward();
    level.GetReward();
    EXPECT_EQ(announced, (std::vector{3, 3}));
}

TEST_F(OwnedPlanetsTest, AnUpgradeHasOneRecordAndStopsAtTheTablesEnd) {
    // The wrapper adds records to this list as upgrades are asked for. Three types are asked for
    // in all, so three records remain, although CapsuleRegion2 is asked for twice.
    std::vector<std::shared_ptr<ImprovementData>> records;
    PlanetImprovementsDataWrapper upgrades(records);
    EXPECT_TRUE(upgrades.GetImprovementData(TypeImprovement::CreatingCapsuleTime)->IsBoughtForUsing());
    EXPECT_FALSE(upgrades.GetImprovementData(TypeImprovement::Null)->TableValue());
    EXPECT_EQ(upgrades.NumberOfImprovementsThatHaveMaxLevel(), 0);

    constexpr auto type = TypeImprovement::CapsuleRegion2;
    // A level beyond the table reads the value of the table's last level and counts as the
    // maximum.
    upgrades.GetImprovementData(type)->HardSetLevel(1000);
    EXPECT_EQ(upgrades.GetImprovementData(type)->TableValue(),
              ImprovementsDB::GetImprovementLevelInfo(type, ImprovementsDB::GetMaxLevel(type))->Value);
    EXPECT_EQ(upgrades.NumberOfImprovementsThatHaveMaxLevel(), 1);
    EXPECT_EQ(records.size(), 3u);
}

} // namespace
