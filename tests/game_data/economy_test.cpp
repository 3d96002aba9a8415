/*
 * Checks prices, incomes, quick buying and the unlocking of upgrades under two balances, the
 * classic one and the remote one called featuring. Each economy test first picks a balance, which
 * writes small tables of round numbers to a temporary folder, mounts it over the shipped content
 * and only then starts the player. The tests then move the player's progress by hand, through
 * creatures that appear, are bought or are added, and compare what the balance and the
 * improvements controller answer. Tables that are not overlaid keep their shipped values, so
 * expectations that rest on them are read from the table instead of being written out.
 */
#include "engine/assets/content.h"
#include "engine/scene/node.h"
#include "game_data/economy/balance.h"
#include "game_data/economy/improvements_controller.h"
#include "game_data/game_helper.h"
#include "game_data/tables/improvements_db.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "support/player_fixture.h"

#include <fstream>

namespace {

using enum TypeImprovement;

// Lays round numbers over the shipped tables, so that retuning the game leaves these sums true.
class Economy : public PlayerFixture {
protected:
    void StartClassic() {
        // With the list of experiments emptied, prices follow the plain planet table below rather
        // than the featuring one.
        Overlay("ExperimentsDB", R"({"AllExperiments": []})");
        Overlay("PlanetsDB", R"({"all": {"*": {"IdCatPriceFacor": 3, "BaseBoughtCoef": 1.5}}})");
        StartWithOverlays();
    }

    void StartFeaturing() {
        Overlay("PlanetsDBExperimentFeaturing", R"({"all": {
            "*": {"StartCRPrice": 100, "IdCatPriceFacor": 3, "BaseBoughtCoef": 2, "StartCPS": 5, "CPSMultiplier": 4,
                  "ClickUpgradeStartPrice": 111, "ClickUpgradePriceMultipl": 10,
                  "CPSUpgradeStartPrice": 7, "CPSUpgradePriceMultipl": 3},
            "1": {"StartCRPrice": 100000, "PlanetPrice": 12345}}})");
        StartWithOverlays();
    }

    static PlanetProgressDataWrapper& Progress() {
        return PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
    }
    static ImprovementDataItemWrapper& Upgrade(TypeImprovement type) {
        return *Progress().PlanetImprovementsData().GetImprovementData(type);
    }
    static void AddCreature(int id) {
        const auto creature = std::make_shared<CreatureItem>();
        creature->Id = id;
        // Regions hold six kinds each, so creature 5 is in region 0, while 6 and 7 are in region
        // 1.
        creature->IdRegion = id / 6;
        PlayerData::DataPlanets().GetCurrentPlanet()->PlanetResourceData().AddNewCreature(creature);
    }

private:
    void Overlay(const std::string& table, const char* json) {
        std::filesystem::create_directories(content.Path() / "tables");
        // The stream is a temporary that closes at the end of this statement, so the whole table
        // is on disk before the folder is mounted.
        std::ofstream(content.Path() / "tables" / (table + ".json")) << json;
    }

    void StartWithOverlays() {
        Overlay("CreaturesDB",
                R"({"Creatures": {"*": {"CoinPerSecond": 1, "PriceDiamond": 5}, "24": {"CoinPerSecond": 36}}})");
        // Both orders matter: the tables are written before the mount, and the mount comes before
        // the player starts and reads them.
        Content::Mount(content.Path());
        Start();
    }

    TemporaryFolder content;
};

} // namespace

// The unit is the highest power of a thousand in the price: 987654 is 987.654 thousands and gives
// 988000. Both 1500 and 2500 give 2000, since 1.5 and 2.5 lie halfway and go to the even 2.
TEST(Balance, RoundsPricesToTheirLeadingGroupWithHalvesToEven) {
    const std::pair<double, double> cases[] = {{0, 0},       {7.4, 7},         {999.5, 1000},
                                               {1234, 1000}, {1500, 2000},     {2500, 2000},
                                               {3500, 4000}, {987654, 988000}, {1499999, 1e6}};
    for (const auto& [price, rounded] : cases)
        EXPECT_EQ(Balance::RoundPrice(price), rounded) << price;
}

TEST_F(Economy, EachClassicPlanetStartsFromTheFullIncomeOfTheOneBefore) {
    // Planet 4 thus stands at 100 to the fourth, 1e8. Planets 5 and 11 are outside the chain and
    // stay at 1, and planet 12 takes it up again after planet 4 with 100 to the fifth.
    StartClassic();
    // A full planet earns 36 + 16 * 4 = 100 times its scale.
    for (const auto& [planet, income] : {std::pair{0, 1.0}, {1, 100}, {4, 1e8}, {5, 1}, {11, 1}, {12, 1e10}})
        EXPECT_EQ(Balance::GetCreatureIncome(planet, 3), income) << planet;
    // 2.5 times the scale of planet 2, which is 100 * 100.
    EXPECT_EQ(Balance::ScaleCreatureIncome(2, 2.5, 3), 25000);

    // A price is the planet's starting price times 3 to the creature's id times 1.5 to the number
    // already bought: here 560, 3 squared and 1.5 once.
    EXPECT_EQ(Balance::GetCreaturePrice(0, 2, 1), 560 * 9 * 1.5);
    EXPECT_EQ(Balance::GetCreaturePrice(1, 1, 2), 100 * 3 * 2.25);
    EXPECT_EQ(Balance::GetCreatureCrystalPrice(2, 0, 25), 5 + 6 + 2);
    EXPECT_EQ(Balance::GetPlanetPrice(0), 0);
    EXPECT_EQ(Balance::GetPlanetPrice(1), 360000);

    const ImprovementLevelInfo level{1, 5650, TypeMoney::Coin};
    EXPECT_EQ(Balance::GetUpgradePrice(0, level, StartCatLevel, 1), 5650);
    EXPECT_EQ(Balance::GetUpgradePrice(2, level, StartCatLevel, 1), 101000); // 5650 * 10000 / 560, rounded
    // Planet 5 is outside the chain and keeps the table's price, and a price in diamonds is not
    // scaled even on planet 2.
    EXPECT_EQ(Balance::GetUpgradePrice(5, level, StartCatLevel, 1), 5650);
    EXPECT_EQ(Balance::GetUpgradePrice(2, {1, 15, TypeMoney::Diamond}, StartCatLevel, 1), 15);
}

TEST_F(Economy, UnderTheRemoteBalanceOnlyMainPlanetsFollowTheirOwnCurves) {
    StartFeaturing();
    // StartCPS times CPSMultiplier to the creature's id, 5 * 4 * 4 * 4 = 320. Planet 5 ignores
    // this curve and pays the creature's own income of 1.
    EXPECT_EQ(Balance::GetCreatureIncome(0, 3), 5 * 64);
    EXPECT_EQ(Balance::GetCreatureIncome(5, 3), 1);
    EXPECT_EQ(Balance::ScaleCreatureIncome(0, 2.5, 3), 5 * 64) << "The planet's own curve, whatever the creature earns";
    EXPECT_EQ(Balance::ScaleCreatureIncome(5, 2.5, 3), 2.5);
    // StartCRPrice 100, times 3 squared for the id, times 2 cubed for three bought. On planet 5
    // the same factors start from 1.
    EXPECT_EQ(Balance::GetCreaturePrice(0, 2, 3), 100 * 9 * 8);
    EXPECT_EQ(Balance::GetCreaturePrice(5, 2, 3), 9 * 8);
    EXPECT_EQ(Balance::GetPlanetPrice(1), 12345);

    const ImprovementLevelInfo level{1, 5650, TypeMoney::Coin};
    // These two upgrades have curves of their own that ignore the level's price: 111 * 10 * 10 =
    // 11100, and 7 * 3 * 3 = 63.
    EXPECT_EQ(Balance::GetUpgradePrice(0, level, ClickUpgrade, 2), 11100);
    EXPECT_EQ(Balance::GetUpgradePrice(0, level, XCPS, 2), 63);
    EXPECT_EQ(Balance::GetUpgradePrice(5, level, XCPS, 2), 5650);
    // Other upgrades scale the level's price by the planet's StartCRPrice against planet 0's, then
    // round it: 5650 gives 6000, and a thousand times that on planet 1 gives 6e6.
    EXPECT_EQ(Balance::GetUpgradePrice(0, level, StartCatLevel, 2), 6000);
    EXPECT_EQ(Balance::GetUpgradePrice(1, level, StartCatLevel, 2), 6e6);

    EXPECT_EQ(Balance::GetCreatureIncomeWithCPSBonus(0, 0), 5);
    Upgrade(XCPS).SetAsBought();
    EXPECT_EQ(Balance::GetCreatureIncomeWithCPSBonus(0, 0),
              5.0 * ImprovementsDB::GetImprovementLevelInfo(XCPS, 0)->Value);
}

TEST_F(Economy, ClassicQuickBuyMovesUpOnceMergingCostsMore) {
    StartClassic();
    Progress().CreatureIsAppeared(4);
    // Creature 1 costs 1680 outright, or 560 + 840 = 1400 as two of creature 0 to merge, so
    // creature 0 is offered. One purchase later the pair costs 2100, and buying creature 1
    // directly wins.
    EXPECT_EQ(Balance::GetOptimalCreatureId().id, 0); // 560 + 840 against 1680
    Progress().CreatureWasBought(0, TypeMoney::Coin);
    EXPECT_EQ(Balance::GetOptimalCreatureId().id, 1); // 840 + 1260 against 1680
}

TEST_F(Economy, RemoteQuickBuyOffersTheBestDealOrElseTheCheapest) {
    StartFeaturing();
    Progress().CreatureIsAppeared(4);
    Progress().CreatureWasBought(0, TypeMoney::Coin);
    // The prices are 200, 300 and 900, so the third creature can be had for 800, 600 or 900.
    EXPECT_EQ(Balance::GetOptimalCreatureId(), (OptimalCreature{1, true}));
    PlayerData::DataResources().RemoveMoney(750, TypeMoney::Coin);
    EXPECT_EQ(Balance::GetOptimalCreatureId(), (OptimalCreature{0, false}));

    // With this much money the price no longer stands in the way, so the false comes from the
    // distance alone.
    PlayerData::DataResources().AddMoney(1e9, TypeMoney::Coin);
    Progress().CreatureIsAppeared(12);
    EXPECT_EQ(Balance::GetOptimalCreatureId(), (OptimalCreature{0, false})) << "Two regions behind, none is the best";
}

TEST_F(Economy, AStoredLevelIsPulledIntoTheTableUnlessTheKindHasNoRow) {
    StartClassic();
    const int last = ImprovementsDB::GetMaxLevel(StartCatLevel);
    // Three past the last row comes back as the last row, in the info and in the level alike. A
    // kind without rows gives null instead, and its level of 4 is left as it is.
    Upgrade(StartCatLevel).HardSetLevel(last + 3);
    EXPECT_EQ(ImprovementLevelInfo::GetCurrentLevelInfoImprovement(StartCatLevel),
              ImprovementsDB::GetImprovementLevelInfo(StartCatLevel, last));
    EXPECT_EQ(Upgrade(StartCatLevel).Level(), last);

    Upgrade(XCPS).HardSetLevel(4);
    EXPECT_EQ(ImprovementLevelInfo::GetCurrentLevelInfoImprovement(XCPS), nullptr);
    EXPECT_EQ(Upgrade(XCPS).Level(), 4);
}

TEST_F(Economy, ClassicUpgradesAreListedThreeMergesAfterTheyUnlock) {
    StartClassic();
    // The controller's functions below are static and take no instance, so one is put into the
    // scene beforehand.
    Node::Create("Main")->Add<ImprovementsController>();
    Progress().CreatureIsAppeared(4);
    // This merge comes before the unlock and must not count. If it did, the third check in the
    // loop would already find three merges.
    ImprovementsController::TryAddMerge();
    EXPECT_FALSE(Upgrade(AutoCollectCoins).IsAccessible());
    Progress().CreatureIsAppeared(5);
    for (int merge = 0; merge < 3; ++merge) {
        EXPECT_FALSE(Upgrade(AutoCollectCoins).IsAccessibleAndEnoughtMerges());
        ImprovementsController::TryAddMerge();
    }
    EXPECT_TRUE(Upgrade(AutoCollectCoins).IsAccessibleAndEnoughtMerges());
    EXPECT_TRUE(ImprovementsController::HasNewImprovements());

    // A region's capsules come early, with its first pair.
    for (int count = 1; count <= 2; ++count) {
        AddCreature(6);
        ImprovementsController::Refresh();
        EXPECT_EQ(Upgrade(CapsuleRegion2).IsAccessibleAndEnoughtMerges(), count == 2);
    }

    Progress().CreatureIsAppeared(11);
    // After a restore the list catches up at once: StartCatLevel is listed although no merge has
    // been made since creature 11 appeared.
    ImprovementsController::ShowAfterRestore();
    EXPECT_TRUE(Upgrade(StartCatLevel).IsAccessibleAndEnoughtMerges());
    EXPECT_FALSE(Upgrade(Mutagen).IsAccessible());
}

TEST_F(Economy, FeaturingUnlocksByTheTable) {
    StartFeaturing();
    Node::Create("Main")->Add<ImprovementsController>();
    // The table holds a count while creatures are numbered from zero, so a count of 10 would be
    // reached with creature 9. No merge is needed here, unlike in the classic balance.
    const int lastNeeded = ImprovementsDB::GetNumberCreatureToOpen(Mutagen) - 1;
    Progress().CreatureIsAppeared(lastNeeded - 1);
    EXPECT_FALSE(Upgrade(Mutagen).IsAccessible());
    Progress().CreatureIsAppeared(lastNeeded);
    EXPECT_TRUE(Upgrade(Mutagen).IsAccessibleAndEnoughtMerges());
}

TEST_F(Economy, ARegionIsFullAtSixteen) {
    StartFeaturing();
    // Checked before each addition, so the region is not full with 0 to 15 creatures and is full
    // with 16. All of them are the same kind, so it is their number that fills a region, not their
    // variety.
    for (int count = 0; count < 16; ++count) {
        EXPECT_FALSE(GameHelper::IsRegionFull(1));
        AddCreature(7);
    }
    EXPECT_TRUE(GameHelper::IsRegionFull(1));
    EXPECT_FALSE(GameHelper::IsRegionFull(0));
}
