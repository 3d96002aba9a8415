// Checks the shipped tables and bundles against what the game's rules assume of them.
#include "engine/assets/content.h"
#include "engine/assets/table.h"
#include "engine/core/run_statics.h"
#include "engine/text/font.h"
#include "engine/text/unicode.h"
#include "experiments/monetization/featuring_helper.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/startup/promt_controller.h"
#include "game_data/economy/balance.h"
#include "game_data/tables/achievement_data_base.h"
#include "game_data/tables/booster_data_base.h"
#include "game_data/tables/buying_coins_data_base.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/tables/improvements_db.h"
#include "game_data/tables/load_balance.h"
#include "game_data/tables/planets_db.h"
#include "platform/bundles/bundle.h"
#include "store/catalogue/store_items.h"
#include "support/game_fixture.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using enum TypeImprovement;

const std::string variants[] = {"", "Experiment", "ExperimentFeaturing"};

// The bake has already seen to it that each key has all three languages.
void ExpectText(const std::string& key) {
    static const std::string translations = Content::Read("translations.txt");
    // The line break before and the tab after pin down the whole key: one that merely begins or
    // ends with the same letters does not count.
    EXPECT_TRUE(translations.find('\n' + key + '\t') != translations.npos) << "No text for " << key;
}

Bundle OpenBundle(const std::string& link, bool remote = false) {
    return {link, Content::Read((remote ? "remote/" : "bundles/") + link)};
}

// Keeps the order of the levels, which the callers compare one by one. The group must exist; the
// achievement test asserts that before it calls this.
std::vector<double> TargetsOf(const AchievementDataBase& table, TypeAchievement type) {
    std::vector<double> targets;
    for (const AchievementDBItem& level : table.GetGroupOfAchivements(type)->Achievements)
        targets.push_back(level.TargetValue);
    return targets;
}

void CheckUpgrade(const ImprovementDBItem& row) {
    SCOPED_TRACE(EnumName(row.Type));
    for (const char* suffix : {"_Name", "_Before", "_After"})
        ExpectText(EnumName(row.Type) + suffix);
    // Stops this row alone, not the test. The checks below read level 0 and so need it to exist.
    ASSERT_GE(row.InfoLevels.size(), 2u);
    for (int level = 0; level < std::ssize(row.InfoLevels); ++level) {
        const ImprovementLevelInfo& info = row.InfoLevels[level];
        EXPECT_NE(info.TypeMoney, TypeMoney::Free);
        EXPECT_EQ(info.TypeMoney, row.InfoLevels[0].TypeMoney);
        // Each level must cost strictly more than the one before it: 10, 20, 20 fails at level 2.
        // Level 0 has nothing to compare with, so the index -1 is not reached.
        EXPECT_TRUE(level == 0 || info.Price > row.InfoLevels[level - 1].Price) << level;
        EXPECT_GE(info.Value, 1);
        EXPECT_TRUE(row.Type != AutoBurstBubble || info.Value > 1);
        // The shop words this value plus one, so 5 is shown as level 6.
        EXPECT_TRUE(row.Type != StartCatLevel || info.Value <= 5);
        // Starts at 10 and drops by 1 a level: level 3 must be 7. With the lower limit of 1 above,
        // the row can have ten levels at most, 0 to 9.
        EXPECT_TRUE(row.Type != CreatingCapsuleTime || info.Value == 10 - level);
    }
}

} // namespace

TEST(Tables, PlanetsAndTheirUpgradesFitTogetherInEveryVariant) {
    for (const std::string& variant : variants) {
        SCOPED_TRACE(variant);
        const auto planets = Table::Load<PlanetsDB>("PlanetsDB" + variant);
        const auto upgrades = Table::Load<ImprovementsDB>("ImprovementsDB" + variant);
        std::set<TypeImprovement> rows;
        for (const ImprovementDBItem& row : upgrades->AllImprovements) {
            EXPECT_TRUE(rows.insert(row.Type).second);
            CheckUpgrade(row);
        }
        // The field reads these whether or not a planet offers them, and the others have no effect.
        for (const auto type : {Mutagen, AutoBurstBubble, MergeScale, CapsuleRegion2, CapsuleRegion3, CapsuleRegion4})
            EXPECT_TRUE(rows.contains(type)) << EnumName(type);
        for (const auto type : {Null, XCPSRegion1, XCPSRegion2, XCPSRegion3, XCPSRegion4})
            EXPECT_FALSE(rows.contains(type)) << EnumName(type);

        ASSERT_EQ(planets->GetNumberOfPlanets(), 13);
        EXPECT_LE(planets->GetPlanetByID(0).StartCRPrice, 1000);
        EXPECT_EQ(planets->GetPlanetByID(10).Race, TypeRace::NewYear);
        for (int id = 0; id < planets->GetNumberOfPlanets(); ++id) {
            SCOPED_TRACE(id);
            const PlanetData& planet = planets->GetPlanetByID(id);
            // The seven planets 5 to 11 are event rewards: their assets come from the remote
            // folder, and some of the rules below do not hold for them.
            const bool isReward = id >= 5 && id <= 11;
            EXPECT_EQ(planet.Id, id);
            EXPECT_EQ(planet.IsEventRewardPlanet, isReward);
            EXPECT_EQ(planet.UseRemoteAssets, isReward);
            EXPECT_GT(planet.BaseBoughtCoef, 1);
            EXPECT_TRUE(planet.PlanetSprite);
            // The price and income rules are asked of the experiment tables alone. Planet 0 may
            // cost nothing.
            EXPECT_TRUE(variant.empty() || id == 0 || planet.PlanetPrice > 0);
            EXPECT_TRUE(variant.empty() || isReward || (planet.StartCPS > 0 && planet.CPSMultiplier > 2));
            for (const TypeImprovement type : planet.AllowedUpgrades)
                EXPECT_TRUE(rows.contains(type)) << EnumName(type);
            // A reward planet has three regions.
            for (const TypeImprovement type :
                 {Mutagen, AutoBurstBubble, CapsuleRegion2, CapsuleRegion3, CapsuleRegion4}) {
                // Compares places in the enum: a reward planet has to allow just those listed
                // upgrades that do not come after CapsuleRegion2, so moving an enumerator changes
                // what is checked here.
                const bool needed = variant == "ExperimentFeaturing" && (!isReward || type <= CapsuleRegion2);
                EXPECT_TRUE(!needed || planet.Allows(type)) << EnumName(type);
            }
            ExpectText(planet.NameKey());
        }
    }
}

TEST(Tables, EveryBundleHoldsThePicturesThatItsPlanetOrRaceNames) {
    // Counts the creatures that have an item of this very race and checks the pictures and texts
    // of each. The bundle that holds the pictures must be open while it runs.
    const auto checkCreatures = [](TypeRace race) {
        int count = 0;
        for (const CreatureDBItem& creature : CreaturesDB::GetAllCreatureInfos()) {
            const RaceItemOfCreature& item = CreaturesDB::GetRaceInfoOfCreature(creature, race);
            // The lookup can answer with an item of another race that stands in for a missing one;
            // such an item is left out of the count.
            if (item.Race != race)
                continue;
            ++count;
            EXPECT_TRUE(item.Sprite && !item.Meters.empty()) << item.Sprite.Name();
            // Skins without a frame do not count. Simple creatures need exactly 5 real ones, any
            // other race none.
            EXPECT_EQ(std::ranges::count_if(item.Skins, &Sprite::Frame), race == TypeRace::Simple ? 5 : 0);
            ExpectText(CreaturesDB::GetTranslationKeyOfNameCreature(creature, race));
            ExpectText(CreaturesDB::GetTranslationKeyOfDescruptionCreature(creature, race));
        }
        return count;
    };

    int creatures = 0;
    for (const std::string race :
         {"simple", "hybrids", "supers", "robots", "biomass", "templars", "chaos", "survivors"}) {
        // Nothing reads the variable; it keeps the bundle alive until the creatures are checked.
        // The same word names the bundle and the race, so the enum lookup has to accept lower
        // case.
        const Bundle bundle = OpenBundle("creatures-" + race);
        creatures += checkCreatures(EnumFromName<TypeRace>(race).value());
    }
    const auto planets = Table::Load<PlanetsDB>("PlanetsDB");
    for (const PlanetData& planet : planets->All()) {
        SCOPED_TRACE(planet.PlanetAssetsLink);
        const Bundle bundle = OpenBundle(planet.PlanetAssetsLink, planet.UseRemoteAssets);
        const auto assets = Table::FromText<PlanetAssetsData>(bundle.Name(), bundle.Read("Planet Assets Data"));
        // Catches a link that leads to another planet's bundle: its id would differ from that of
        // the row.
        EXPECT_EQ(assets->idPlanet, planet.Id);
        for (const PlanetSprites& region : assets->Regions) {
            for (const RaceItem& item : region.RaceItems)
                EXPECT_TRUE(item.Sprite) << item.Sprite.Name();
        }
        if (!planet.IsEventRewardPlanet)
            continue;
        EXPECT_TRUE(bundle.Contains("planet.bundle.creature.1"));
        EXPECT_EQ(assets->Regions.size(), 3u);
        // A reward planet brings its race's creatures in its own bundle, which is why they are
        // counted here and not in the loop over the race bundles.
        creatures += checkCreatures(planet.Race);
        constexpr float topCreatureScale = 1.2f;
        const Sprite top = CreaturesDB::GetSpriteOfCreature(12, planet.Race);
        // The height in world units must be 3.2 to 3.8 after scaling, so the picture itself has to
        // be about 2.67 to 3.17 units high.
        EXPECT_NEAR(top.Size().y * topCreatureScale / canvasUnitsPerWorldUnit, 3.5, 0.3);
    }
    // A missing race item is skipped by checkCreatures and does not fail there; it shows up here
    // as a smaller total.
    EXPECT_EQ(creatures, 156);

    ASSERT_EQ(CreaturesDB::GetCountCreaturesInUniverse(), 25);
    for (const CreatureDBItem& creature : CreaturesDB::GetAllCreatureInfos()) {
        // Six creatures to a region by whole division: 0 to 5 lie in region 0, 23 in region 3, and
        // the last, 24, is alone in region 4.
        EXPECT_EQ(creature.IdRegion, creature.ID / 6);
        // The merge reach grows with the scale, so only the top creature, which never merges, stands out.
        if (creature.ID < 24)
            EXPECT_NEAR(creature.ScaleFactor, 0.276, 0.01) << creature.ID;
        else
            EXPECT_GE(creature.ScaleFactor, 0.276f);
        EXPECT_GT(creature.Races.size(), 1u) << "A lone race item would be collected as Simple";
    }
}

TEST(Tables, AchievementsHaveTheLevelsThatTheirWatchersCountOn) {
    using enum TypeAchievement;
    using Targets = std::vector<double>;
    for (const char* name : {"Achievement DataBase", "Achievement DataBase Exp"}) {
        SCOPED_TRACE(name);
        const auto table = Table::Load<AchievementDataBase>(name);
        EXPECT_EQ(table->GetNumberOfGroups(), 22);
        // Shared by all groups, so a key must be unique in the whole table and not just within its
        // group.
        std::set<std::string> keys;
        for (const TypeAchievement type : EnumValues<TypeAchievement>()) {
            const GroupAchievements* group = table->GetGroupOfAchivements(type);
            // Ends the test on a missing group, since the loop below and TargetsOf follow the
            // pointer.
            ASSERT_TRUE(group) << EnumName(type);
            for (int level = 0; level < group->GetNumberOfAchievements(); ++level) {
                EXPECT_TRUE(keys.insert(group->GetKey(level)).second) << group->GetKey(level);
                ExpectText(fmt::format("achievement_{}_{}_name", EnumName(type), level));
                ExpectText(fmt::format("achievement_{}_{}_description", EnumName(type), level));
            }
        }
        // The loop went by the enum; equal totals show that the table holds no achievement outside
        // the groups it visited.
        EXPECT_EQ(std::ssize(keys), table->GetNumberOfAchievements());
        EXPECT_EQ(TargetsOf(*table, ChooseHybridsCyborgs), (Targets{0, 1, 100}));
        EXPECT_EQ(TargetsOf(*table, ChooseRobotBiomass), (Targets{2, 4, 100}));
        EXPECT_EQ(TargetsOf(*table, ChooseTemplarsAndChaos), (Targets{5, 3, 100}));
        EXPECT_EQ(TargetsOf(*table, SuperCreature), (Targets{2, 3, 4, 5, 100, 101}));
        EXPECT_EQ(TargetsOf(*table, FinishEra), (Targets{7, 7, 7, 7, 1}));
        EXPECT_EQ(TargetsOf(*table, DoNothing), (Targets{10, 25}));
        EXPECT_EQ(TargetsOf(*table, UnlockCreatures).back(), CreaturesDB::GetNumberOfDifferentCreatures());
        // The last level asks for every other achievement: it cannot count itself, so a table of
        // 80 needs 79.
        EXPECT_EQ(TargetsOf(*table, UnlockAchievements).back(), table->GetNumberOfAchievements() - 1);
    }
}

TEST(Tables, BoosterAndCoinPacksHaveTheirTexts) {
    const BoosterDBItem* booster = BoosterDataBase::Current().GetBoosterByType(TypeBooster::Money2xTimer);
    ASSERT_TRUE(booster);
    ExpectText(booster->ShopNameKey);
    ExpectText(booster->ShopDescriptionKey);
    for (const char* name : {"Buying Coins/Buying Coins Database", "Buying Coins/Buying Coins Database Exp"}) {
        const auto table = Table::Load<BuyingCoinsDataBase>(name);
        float minutesPerDiamond = 0;
        for (const BuyingCoinsDBItem& pack : table->All) {
            ExpectText(pack.ShopNameKey);
            // Strictly more minutes per diamond from pack to pack, in table order: 60 for 10 and
            // then 120 for 20 both give 6, and the second would fail.
            EXPECT_GT(pack.Minuts / pack.Price, minutesPerDiamond) << "A bigger pack must be the better deal";
            minutesPerDiamond = pack.Minuts / pack.Price;
        }
    }
}

TEST(Tables, TheStoreSellsOnlyWhatTheShopHasPricedAndNamed) {
    // Local shape of a price list entry, read by the names given in Fields; the map is searched
    // with what item.Key() gives.
    struct Listing {
        std::string title, description;
        Sprite picture;
        double price = 0;
        void Fields(Archive& a) { a("title", title)("description", description)("picture", picture)("price", price); }
    };
    const auto prices = Table::Load<std::map<std::string, Listing>>("PriceList");
    for (const char* name : {"StoreItemsDB", "StoreItemsDBExp"}) {
        SCOPED_TRACE(name);
        const auto catalogue = Table::Load<StoreItems>(name);
        std::set<std::string> names;
        for (const StoreItems::StoreItem& item : catalogue->All) {
            SCOPED_TRACE(item.Name);
            EXPECT_TRUE(names.insert(item.Name).second);
            if (item.Product == TypeProduct::Free)
                continue;
            const auto listing = prices->find(item.Key());
            // Has to stop the test, because the end iterator must not be read below.
            ASSERT_NE(listing, prices->end()) << item.Key();
            EXPECT_GT(listing->second.price, 0);
            ExpectText(listing->second.title);
        }
    }

    struct Offer {
        int Product = 0;
        float LocalProfit = 1;
        void Fields(Archive& a) { a("Product", Product)("LocalProfit", LocalProfit); }
    };
    const auto catalogue = Table::Load<StoreItems>("StoreItemsDB");
    const auto offers = Table::Load<std::vector<Offer>>("DailyOffers");
    for (const Offer& offer : *offers) {
        // Product is a position in OfferProducts, so its range is settled before it is used as an
        // index.
        ASSERT_TRUE(offer.Product >= 0 && offer.Product < std::ssize(MonetizationRebalanceHelper::OfferProducts));
        EXPECT_NE(std::ranges::find(catalogue->All, MonetizationRebalanceHelper::OfferProducts[offer.Product],
                                    &StoreItems::StoreItem::Key),
                  catalogue->All.end())
            << MonetizationRebalanceHelper::OfferProducts[offer.Product];
        EXPECT_GE(offer.LocalProfit, 1);
    }
}

TEST(Tables, EveryTextFitsTheFontAndEveryTipHasWords) {
    std::vector<std::string> files = Content::List("layouts");
    files.insert(files.end(), {"translations.txt", "tables/consent_texts.json", "tables/CreaturesDB.json"});
    for (const std::string& file : files) {
        std::set<char32_t> missing;
        for (const char32_t letter : DecodeUtf8(Content::Read(file))) {
            // Line breaks, tabs and other control characters lie below the space and need no
            // glyph.
            if (letter >= U' ' && !Font::HasGlyph(letter))
                missing.insert(letter);
        }
        EXPECT_TRUE(missing.empty()) << file << " has letters that the font lacks: "
                                     << EncodeUtf8(std::u32string(missing.begin(), missing.end()));
    }
    const auto tips = Table::Load<PromtDB>("PromtDB");
    ASSERT_FALSE(tips->PromtBlocks.empty());
    for (const PromtBlock& block : tips->PromtBlocks) {
        EXPECT_FALSE(block.KeysPromt.empty());
        for (const std::string& key : block.KeysPromt)
            ExpectText(key);
    }
}

TEST(Tables, ARaceFallsBackOnItsAncestors) {
    using enum TypeRace;
    const auto nameKey = [](int id, TypeRace race) {
        return CreaturesDB::GetTranslationKeyOfNameCreature(CreaturesDB::GetCreatureInfo(id), race);
    };
    // Creature 13 has a name of its own for Hybrids, which Templars takes over and Robots does
    // not.
    EXPECT_EQ(nameKey(13, Templars), "Creature13.Name_Hybrids");
    EXPECT_EQ(nameKey(13, Robots), "Creature13.Name");
    EXPECT_EQ(nameKey(3, Survivors), "Creature3.Name");
    EXPECT_EQ(nameKey(3, Bugs), "Creature3.Name_Bugs");
    // Even Simple gets the name of Robots here, so an answer for Simple need not be a plain key.
    EXPECT_EQ(nameKey(18, Simple), "Creature18.Name_Robots");

    const Sprite plain("icons/coin");
    const Sprite super("icons/star");
    // Survivors takes the picture of Supers before that of Simple, and Simple's when there is no
    // other; Bugs gets none, even with Simple's at hand.
    EXPECT_EQ((PlanetSprites{{{Simple, plain}, {Supers, super}}}).GetSprite(Survivors), super);
    EXPECT_EQ((PlanetSprites{{{Simple, plain}}}).GetSprite(Survivors), plain);
    EXPECT_FALSE((PlanetSprites{{{Simple, plain}}}).GetSprite(Bugs));
}

namespace {

// The whole start-up, to show that no table is read before the experiments and the balance are settled.
class TablesAtStart : public GameFixture {
protected:
    // What sets the variants apart; pictures cannot be written back.
    static std::string Economy(const PlanetsDB& table) {
        std::string text;
        // Allowed upgrades enter as a count, not by type. The semicolon keeps one planet's figures
        // apart from the next.
        for (const PlanetData& planet : table.All())
            text += fmt::format("{} {} {} {} {};", planet.StartCPS, planet.StartCRPrice, planet.PlanetPrice,
                                planet.BaseBoughtCoef, planet.AllowedUpgrades.size());
        return text;
    }
    static std::string Targets(const AchievementDataBase& table) {
        std::string text;
        for (const GroupAchievements& group : table.All)
            text += fmt::format("{};", fmt::join(TargetsOf(table, group.TypeAchievement), ","));
        return text;
    }
    static std::string Packs(const BuyingCoinsDataBase& table) {
        std::string text;
        for (const BuyingCoinsDBItem& pack : table.All)
            text += fmt::format("{} {};", pack.Minuts, pack.Price);
        return text;
    }

    // Compares the tables that the start-up chose with copies loaded directly by name. The suffix
    // is that of the planet and upgrade tables.
    static void ExpectVariant(const std::string& suffix) {
        EXPECT_LE(Balance::GetCreaturePrice(0, 0, 0), 1000) << "The first creature must be affordable from the start";
        EXPECT_EQ(Economy(PlanetsDB::Current()), Economy(*Table::Load<PlanetsDB>("PlanetsDB" + suffix)));
        EXPECT_EQ(Archive::Write(ImprovementsDB::Current()),
                  Archive::Write(*Table::Load<ImprovementsDB>("ImprovementsDB" + suffix)));
        // Achievements and coin packs have one experiment table for any suffix:
        // ExperimentFeaturing goes with PlanetsDBExperimentFeaturing but with Achievement DataBase
        // Exp.
        const std::string exp = suffix.empty() ? "" : " Exp";
        EXPECT_EQ(Targets(AchievementDataBase::Current()),
                  Targets(*Table::Load<AchievementDataBase>("Achievement DataBase" + exp)));
        EXPECT_EQ(Packs(BuyingCoinsDataBase::Current()),
                  Packs(*Table::Load<BuyingCoinsDataBase>("Buying Coins/Buying Coins Database" + exp)));
    }
};

} // namespace

TEST_F(TablesAtStart, ANewPlayerGetsTheTablesOfTheExperimentsThatHeJoins) {
    Start();
    ASSERT_TRUE(FeaturingHelper::IsExperimentActive());
    ExpectVariant("ExperimentFeaturing");
}

TEST_F(TablesAtStart, AnOlderPlayerKeepsTheClassicTables) {
    Start("classic");
    ASSERT_FALSE(RemoteUpgradeBalanceHelper::IsExperimentActive());
    ExpectVariant("");
}

// As in a new process, a run reads the upgrade table without the experiments until its own start-up has marked the
// balance loaded.
TEST(LoadBalance, IsMarkedLoadedByEachRunOfItsOwn) {
    // An earlier test in the same process may have created it already, in which case Create
    // answers false and the instance is there.
    EXPECT_TRUE(LoadBalance::Create() || LoadBalance::Instance());
    RunStatics::Forget();
    EXPECT_EQ(LoadBalance::Instance(), nullptr);
    // After Forget the first call creates and says so; the second finds the mark and answers
    // false.
    EXPECT_TRUE(LoadBalance::Create());
    EXPECT_FALSE(LoadBalance::Create());
}
