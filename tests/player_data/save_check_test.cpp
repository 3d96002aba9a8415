/*
 * Damages saves in ways that play does not, loads them, and checks that the load mends the damage
 * and logs a warning for it. A test imports a folder of plain documents, edits a record or its
 * JSON text, writes it back to the store and only then starts the player, since the check runs at
 * load. Mends listens to the log meanwhile, and the result is read from the live document, the
 * wallet or the text saved again. The last tests do the same through the whole game, with its
 * screens, income and events.
 */
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/screens.h"
#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "events/saves/event_data_wrapper.h"
#include "game_data/economy/balance.h"
#include "player_data/cloud/android_cloud_save_model.h"
#include "player_data/constants.h"
#include "player_data/records/save_data.h"
#include "player_data/saving/plain_documents.h"
#include "player_data/saving/save_controller.h"
#include "player_data/wrappers/planet_level_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "support/game_fixture.h"
#include "support/player_fixture.h"
#include "ui/popups/popup_system.h"

#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

using Edit = std::function<void(SaveData&)>;

PlayerResourcesDataWrapper& Wallet() {
    return PlayerData::DataResources();
}

// The save is const but the planet is not, because the list holds pointers: what a caller changes
// through this reference changes the save itself. Planet 0 must exist, as the pointer is not
// checked.
PlanetItem& HomeOf(const SaveData& save) {
    return *save.PlanetsData.GetPlanet(0);
}

// The warnings that the check gives, one for each mend.
class Mends {
public:
    std::vector<std::string> lines;

private:
    // Declared after the lines it writes to, so it is built after them and gone before them. It
    // captures this, so the object has to stay where it was built.
    const Log::Handler handler{[this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning && line.starts_with("The save is mended"))
            lines.push_back(line);
    }};
};

// Each start works on a store filled from a fixture folder, so a case has to end with Stop before
// the next one imports its documents.
class CheckedSave : public PlayerFixture {
protected:
    // Loads the `middle` save as `edit` leaves it, and then as its text is changed, and gives the warnings of its
    // check.
    std::vector<std::string> StartEdited(const Edit& edit, std::string_view from = {}, std::string_view to = {}) {
        PlainDocuments::Import("tests/saves/middle");
        SaveData save = SaveController::LoadPrefData<SaveData>(Constants::PrefsSaveKey).value();
        edit(save);
        // The record goes to the store first and the text is changed afterwards, because some
        // damage does not fit the record's types, such as 1e308 in a 64-bit whole number or a
        // field that is not there at all.
        SaveController::SavePrefData(Constants::PrefsSaveKey, save);
        if (!from.empty())
            SaveController::SaveJson(Constants::PrefsSaveKey,
                                     ReplaceAll(*SaveController::LoadJson(Constants::PrefsSaveKey), from, to));
        // Listening begins after the edit and ends on return, so the lines hold what the start
        // logged and nothing from the setup or from later play.
        const Mends mends;
        Start();
        return mends.lines;
    }

    static double Income() {
        // Works the sum out again before reading it, so the result follows the creatures now on
        // the field and not a figure kept from before.
        Wallet().CoinsPerSecond().CalculateCoinsPerSecond(false);
        return Wallet().CoinsPerSecond();
    }
};

std::shared_ptr<CreatureItem> HomeCreature(int id, int idRegion) {
    return std::make_shared<CreatureItem>(id, idRegion, MyVector3(), true, false);
}

} // namespace

TEST_F(CheckedSave, WhatNoPlayCouldWriteIsMendedWithOneWarning) {
    const int cat = 8; // of the second region
    const int bugsPlanet = 6;
    PlainDocuments::Import("tests/saves/middle");
    // Counted on the untouched fixture. Together with the income of an undamaged start below, it
    // is what the first case must come back to.
    const size_t creatures = HomeOf(*SaveController::LoadPrefData<SaveData>("Data")).PlanetResourceData.Cretures.size();
    StartEdited([](SaveData&) {});
    const double plainIncome = Income();
    Stop();

    // One kind of damage, the warning expected for it and a look at the mended home planet. The
    // two texts are a replacement in the saved JSON; left empty, as in all cases but the last,
    // they change nothing.
    struct Case {
        const char* name;
        Edit edit;
        const char* warning;
        std::function<void(PlanetItem& home)> check;
        std::string_view from = {};
        std::string_view to = {};
    };
    // The merge cases store INT_MAX, yet their warnings name 1073741823, which is 2147483647 / 2
    // rounded down. The last case cuts the whole PlanetLevelData object out of the text, so that
    // only the older MergeCount remains; its text has to match the saved JSON to the letter,
    // trailing comma included.
    const Case cases[] = {
        {"a creature that the tables do not know",
         [](SaveData& save) { HomeOf(save).PlanetResourceData.Cretures.push_back(HomeCreature(999, 0)); },
         "dropped 1 creature that the tables do not know",
         [&](PlanetItem& home) {
             EXPECT_EQ(home.PlanetResourceData.Cretures.size(), creatures);
             // An equal income shows that the unknown creature is gone from the sum as well as
             // from the list.
             EXPECT_EQ(Income(), plainIncome);
         }},
        {"boxes of creatures that the tables do not know",
         [](SaveData& save) {
             PlanetResourceData& field = HomeOf(save).PlanetResourceData;
             // The two boxes lie in different lists but are reported together, as 2 in one
             // warning.
             field.StoreBoxes.push_back(std::make_shared<StoreBoxItem>(StoreBoxItem{.IdCat = 999}));
             field.CreaturePackBoxes.push_back(
                 std::make_shared<CreaturePackBoxElement>(CreaturePackBoxElement{.IdCat = -1}));
         },
         "dropped 2 boxes of creatures that the tables do not know",
         [](PlanetItem& home) {
             EXPECT_TRUE(home.PlanetResourceData.StoreBoxes.empty());
             EXPECT_TRUE(home.PlanetResourceData.CreaturePackBoxes.empty());
         }},
        {"a creature and a box in regions that do not exist",
         [&](SaveData& save) {
             PlanetResourceData& field = HomeOf(save).PlanetResourceData;
             // One region is above the range and one below it. Both items are of creature 8, so
             // both end in region 1, where that creature belongs.
             field.Cretures.push_back(HomeCreature(cat, 7));
             field.StoreBoxes.push_back(std::make_shared<StoreBoxItem>(StoreBoxItem{.IdCat = cat, .IdRegion = -2}));
         },
         "moved 2 creatures and boxes out of the regions into their creatures' regions",
         [&](PlanetItem& home) {
             EXPECT_EQ(home.PlanetResourceData.Cretures.back()->IdRegion, 1);
             EXPECT_EQ(home.PlanetResourceData.StoreBoxes.back()->IdRegion, 1);
         }},
        {"a reward planet with the regions of a main one",
         [](SaveData& save) {
             save.PlanetsData.CreateNewPlanetItem(bugsPlanet)->PlanetProgressData.OpenedRegions.resize(5);
         },
         "5 regions were listed as open, and the tables have 3",
         [](PlanetItem&) {
             // The damage is on another planet than home, so the one passed in is of no use here.
             EXPECT_EQ(Document().PlanetsData.GetPlanet(bugsPlanet)->PlanetProgressData.OpenedRegions.size(), 3u);
         }},
        {"a main planet of a reward planet's race",
         [](SaveData& save) { HomeOf(save).PlanetProgressData.ActualRace = TypeRace::Bugs; },
         "its race 6 is none that grows there, and it has its own, Simple",
         [](PlanetItem& home) { EXPECT_EQ(home.PlanetProgressData.ActualRace, TypeRace::Simple); }},
        {"money boxes out of currency order",
         [](SaveData& save) {
             for (const TypeCoins currency : {TypeCoins::Ocean, TypeCoins::Bug}) {
                 auto box = std::make_shared<MoneyBoxData>(currency);
                 // The coins are 100 times the currency's number, so they show whether a box kept
                 // its own coins when it was moved: place 1 must hold 100 and place 2 must hold
                 // 200.
                 box->CoinsInMoneyBox = 100 * static_cast<double>(currency);
                 save.ResourcesData.MoneyBoxes.push_back(box);
             }
         },
         "2 money boxes are matched to the 8 currencies",
         [](PlanetItem&) {
             const auto& boxes = Document().ResourcesData.MoneyBoxes;
             // Stops the check here if the count is wrong, because the loop below indexes a place
             // for each currency.
             ASSERT_EQ(boxes.size(), numberOfCurrencies);
             for (unsigned place = 0; place < numberOfCurrencies; ++place)
                 EXPECT_EQ(boxes[place]->TypeCoins, static_cast<TypeCoins>(place));
             EXPECT_EQ(boxes[1]->CoinsInMoneyBox, 100);
             EXPECT_EQ(boxes[2]->CoinsInMoneyBox, 200);
             // The save listed only two boxes, so the one for currency 0 was added by the mend.
             EXPECT_TRUE(Wallet().GetMoneyBox(0));
         }},
        {"a level bar with more merges than an int holds",
         [](SaveData& save) { HomeOf(save).PlanetProgressData.PlanetLevelData->NumberOfMerges = INT_MAX; },
         "the level bar's 1073741823 merges are brought within 0 to 50",
         [](PlanetItem& home) { EXPECT_EQ(home.PlanetProgressData.PlanetLevelData->NumberOfMerges, 50); }},
        {"a save from before the level bar with more merges than an int holds",
         [](SaveData& save) { HomeOf(save).PlanetProgressData.MergeCount = INT_MAX; },
         "the level bar's 1073741823 merges are brought within 0 to 50000",
         [](PlanetItem& home) { EXPECT_EQ(home.PlanetProgressData.PlanetLevelData->NumberOfMerges, 50'000); },
         R"("PlanetLevelData":{"Level":6,"LastLevel":6,"Target":30,"NumberOfMerges":12,"IsRewardGotten":true},)"},
    };
    for (const Case& each : cases) {
        const std::vector<std::string> mends = StartEdited(each.edit, each.from, each.to);
        const std::string said = fmt::format("{}", fmt::join(mends, "\n"));
        // Exactly one warning: a second would mean that one mend had set off another, or that the
        // fixture itself was not in order.
        EXPECT_EQ(mends.size(), 1u) << each.name << ": " << said;
        EXPECT_NE(said.find(each.warning), std::string::npos) << each.name << ": " << said;
        each.check(HomeOf(Document()));
        Stop();
    }
}

TEST_F(CheckedSave, AbsurdCountsAreBroughtWithinTheTables) {
    PlainDocuments::Import("tests/saves/middle");
    const SaveData plain = *SaveController::LoadPrefData<SaveData>("Data");
    // The crowd added below is all of creature 0, so an id above 0 in region 0 marks the creatures
    // that were there before and earn more.
    const auto isBetterOfTheFirstRegion = [](const auto& creature) {
        return creature->IdRegion == 0 && creature->Id > 0;
    };
    const auto better = std::ranges::count_if(HomeOf(plain).PlanetResourceData.Cretures, isBetterOfTheFirstRegion);

    const auto edit = [](SaveData& save) {
        PlanetItem& home = HomeOf(save);
        for (int count = 0; count < 20'000; ++count)
            home.PlanetResourceData.Cretures.push_back(HomeCreature(0, 0));
        std::vector<RegionInfo>& regions = home.PlanetProgressData.OpenedRegions;
        // Copies the first region 5,000 times, then gives the second of them 5,000 opened
        // creatures. With the crowd that makes three separate excesses, hence three warnings.
        regions = std::vector<RegionInfo>(5'000, regions.at(0));
        regions[1].OpenedCreatures.resize(5'000);
    };
    const std::vector<std::string> mends = StartEdited(edit);
    EXPECT_EQ(mends.size(), 3u) << fmt::format("{}", fmt::join(mends, "\n"));

    // Of the crowd, the creatures that earn most stay.
    const auto& creatures = HomeOf(Document()).PlanetResourceData.Cretures;
    // Region 0 is cut down to 160. The count of better creatures is unchanged, so the cut fell on
    // creatures of id 0 alone.
    EXPECT_EQ(std::ranges::count(creatures, 0, [](const auto& creature) { return creature->IdRegion; }), 160);
    EXPECT_EQ(std::ranges::count_if(creatures, isBetterOfTheFirstRegion), better);
    const std::vector<RegionInfo>& regions = HomeOf(Document()).PlanetProgressData.OpenedRegions;
    ASSERT_EQ(regions.size(), 5u);
    EXPECT_EQ(regions[1].OpenedCreatures.size(), 6u);
}

// Diamonds are whole numbers in the save and doubles in the wallet, which hold every whole number only up to 2^53.
TEST_F(CheckedSave, AWalletPastWhatItCanHoldIsBroughtWithinIt) {
    const auto edit = [](SaveData& save) {
        PlayerResourcesData& wallet = save.ResourcesData;
        // Five amounts are spoiled in the record and the diamonds in the text, which makes the six
        // warnings expected below.
        wallet.DiamondsInSafe = 5'000;
        wallet.SpecialMoney.at(0) = -5;
        wallet.SpendedResourcesForUpgrades.SpendDiamondsForUpgrades = UINT64_MAX;
        wallet.SpendedResourcesForUpgrades.SpendMoneyForUpgrades = -1;
        wallet.SpendedResourcesForUpgrades.SpendCoinsForUpgrades = {-3};
    };
    // Diamonds is a whole number in the record, so 1e308 can only be put in as text. The closing
    // quote in the pattern keeps DiamondsInSafe from matching.
    const std::vector<std::string> mends = StartEdited(edit, "\"Diamonds\":60", "\"Diamonds\":1e308");
    EXPECT_EQ(mends.size(), 6u) << fmt::format("{}", fmt::join(mends, "\n"));

    const uint64_t mostExactDiamonds = uint64_t{1} << 53;
    EXPECT_EQ(Wallet().Diamonds(), mostExactDiamonds);
    EXPECT_EQ(Wallet().SpendedDiamondsForUpgrades(), mostExactDiamonds);
    // The safe's limit is not fixed: it is the capacity times the current balance multiplier, so
    // the 5,000 are compared with that product.
    EXPECT_EQ(Wallet().DiamondsInSafe(),
              ToInt<uint64_t>(PlayerResourcesDataWrapper::diamondSafeCapacity * Balance::GetDiamondSafeMultiplier()));
    EXPECT_GE(Wallet().Coins(), 0);
    EXPECT_EQ(Wallet().SpendedCoinsForUpgrades(), 0);
    EXPECT_EQ(Wallet().SpendedCoinsForUpgrades(TypeCoins::Default), 0);
    PlayerData::Save();
    // Gives the write some time to land before the store is read. The limit of 2^53 must come back
    // as the same whole number.
    Play(0.1);
    EXPECT_EQ(SaveController::LoadPrefData<SaveData>("Data")->ResourcesData.Diamonds, mostExactDiamonds);
}

// A save that holds the merges of many levels gains them all at its first look, and each one, as the level bar asks for
// the next while it shows the last, after the one before rather than inside it.
TEST_F(CheckedSave, LevelsFollowOneAnotherHoweverManyTheBarHolds) {
    Start("middle");
    PlanetLevelDataWrapper& level = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetLevelData();
    const int levels = 1'000;
    const int before = level.GetLevel();
    PlanetLevelData& record = *HomeOf(Document()).PlanetProgressData.PlanetLevelData;
    // Enough for exactly 1,000 levels with one merge left over, which is why the bar must end at
    // 1.
    record.NumberOfMerges = levels * level.GetFullTarget() + 1;

    int depth = 0;
    int deepest = 0;
    // Calls Refresh from inside the event, as the level bar does. If that call raised the event
    // again at once, depth would reach 2; a deepest value of 1 means that it was raised, and never
    // within itself.
    level.ProgresChangeEvent.Add(Application(), [&] {
        deepest = std::max(deepest, ++depth);
        level.Refresh();
        --depth;
    });
    level.Refresh();
    EXPECT_EQ(level.GetLevel(), before + levels);
    EXPECT_EQ(level.GetMerges(), 1);
    EXPECT_EQ(deepest, 1);
}

TEST_F(CheckedSave, ACopyFromTheCloudIsCheckedWithoutAChange) {
    Start("middle");
    AndroidCloudSaveModel copy;
    copy.PlayerSave = Document();
    PlanetResourceData& field = HomeOf(copy.PlayerSave).PlanetResourceData;
    field.Cretures.push_back(HomeCreature(999, 0));
    // Set up after the player has started, so the single line can only come from the check of the
    // copy.
    const Mends mends;
    PlayerData::CheckSave(copy);
    EXPECT_EQ(mends.lines.size(), 1u);
    // The unknown creature is still last in the copy: here the check reports what it would mend
    // and leaves the record as it is.
    EXPECT_EQ(field.Cretures.back()->Id, 999);
}

namespace {

using Json = nlohmann::json;

// One damage to one document of the store, found by its key, with the place to look at once the
// game has saved it again.
struct DocumentCase {
    const char* name;
    const char* key;
    std::function<void(Json&)> edit;
    const char* warning;
    // Where the mended value lies in the document as the game saves it again, and what it is.
    const char* pointer;
    // Null stands for a place that must not exist, as for a list entry that was dropped; anything
    // else must equal the value found there.
    Json mended;
};

} // namespace

// The events', the experiments' and the history's documents are held to the rule of the main one.
TEST_F(CheckedSave, EveryDocumentIsMendedWithOneWarning) {
    // The return type is spelled out because a lambda would otherwise return a copy, and the edits
    // would never reach the document.
    const auto event = [](Json& document) -> Json& { return document["eventDatas"][0]["EventData"]; };
    const auto creature = [](int id) { return Json{{"Id", id}, {"Position", {{"x", 0}, {"y", 0}, {"z", 0}}}}; };
    const auto quest = [](Json& document, int index) -> Json& {
        return document["QuestsModel"]["CurrentPack"][static_cast<size_t>(index)];
    };
    const char* events = "GameEventSysyemDataSaveKey";
    const char* experiments = "ExperimnetDataSaveKey";
    // A dropped entry is looked for at the end of its list, since those behind it move up: the
    // quest damaged at place 2 leaves place 5 empty. For entries added at the end, the pointer is
    // the first place past those that were kept.
    const DocumentCase cases[] = {
        {"an event creature outside its chain", events,
         [&](Json& document) { event(document)["Creatures"].push_back(creature(9999)); },
         "in event 3: dropped 1 creature outside its chain of 8", "/eventDatas/0/EventData/Creatures/3", nullptr},
        {"an event field of 150,000 creatures", events,
         [&](Json& document) {
             // Leaves creatures alone on the field. The 150,000 added here and the three of the
             // fixture give the 150003 of the warning.
             event(document)["Eggs"] = Json::array();
             for (int count = 0; count < 150'000; ++count)
                 event(document)["Creatures"].push_back(creature(count % 2));
         },
         "its field held 150003 creatures, and kept the best 160", "/eventDatas/0/EventData/Creatures/160", nullptr},
        {"a collection of an unknown creature and a repeat", events,
         [&](Json& document) {
             // One entry is unknown and the other repeats a creature already collected; both are
             // dropped under one warning, and the four before them stay.
             event(document)["CreaturesCollectionList"].push_back({{"Id", 99}});
             event(document)["CreaturesCollectionList"].push_back({{"Id", 2}});
         },
         "dropped 2 entries of its collection", "/eventDatas/0/EventData/CreaturesCollectionList/4", nullptr},
        {"two eggs of the largest number", events,
         [&](Json& document) {
             // Two eggs share the largest int, so a new number cannot be found by adding one to
             // the highest. The second egg gets 0 instead, and the first keeps its own.
             Json& eggs = event(document)["Eggs"];
             eggs[0]["Index"] = INT_MAX;
             eggs.push_back(eggs[0]);
         },
         "gave new numbers to 1 egg that shared theirs", "/eventDatas/0/EventData/Eggs/1/Index", 0},
        {"a season of a negative line", events,
         [&](Json& document) {
             event(document)["SeasonsData"].push_back({{"IdSeason", -3}, {"Score", 10}});
         },
         "dropped 1 season of no line of a table or joined twice", "/eventDatas/0/EventData/SeasonsData/1", nullptr},
        {"a rank below the marks", events, [&](Json& document) { event(document)["SeasonsData"][0]["Rank"] = -7; },
         "-7 as the rank of a season are brought to -2", "/eventDatas/0/EventData/SeasonsData/0/Rank", -2},
        {"a negative score", events, [&](Json& document) { event(document)["SeasonsData"][0]["Score"] = -5; },
         "-5 points of a season are brought to 0", "/eventDatas/0/EventData/SeasonsData/0/Score", 0},
        {"an int's worth of rebuilds", events, [&](Json& document) { event(document)["AmountOfRestarts"] = INT_MAX; },
         "1073741823 rebuilds of the planet are brought to 1000", "/eventDatas/0/EventData/AmountOfRestarts", 1000},
        {"a negative count of taps", events,
         [&](Json& document) { event(document)["StatisticData"]["EventClickCount"] = -4; },
         "-4 taps counted are brought to 0", "/eventDatas/0/EventData/StatisticData/EventClickCount", 0},
        {"a negative count of double-coins videos", experiments,
         [](Json& document) { document["MonetizationRebalanceModel"]["CountActive2x"] = -1; },
         "-1 double-coins videos are brought up to 0", "/MonetizationRebalanceModel/CountActive2x", 0},
        {"a quest that pays a billion diamonds", experiments,
         [&](Json& document) { quest(document, 1)["RewardCount"] = 1e9; }, "and pays its table's 1",
         "/QuestsModel/CurrentPack/1/RewardCount", 1},
        {"a quest for a creature that no run passes", experiments,
         [&](Json& document) { quest(document, 4)["K"] = 9999; },
         "9999 as the creature a quest asks for are brought to 4", "/QuestsModel/CurrentPack/4/K", 4},
        {"a quest that gives a creature past every chain", experiments,
         [&](Json& document) {
             quest(document, 3)["Type"] = 3; // its creatures collected, which gives a creature
             // With this kind of reward RewardCount names a creature and is no amount, so it is
             // held to the chain and ends as 11.
             quest(document, 3)["TypeReward"] = 2;
             quest(document, 3)["RewardCount"] = 9999;
         },
         "9999 as the creature a quest gives are brought to 11", "/QuestsModel/CurrentPack/3/RewardCount", 11},
        {"a lootbox that dresses a creature past the chain", experiments,
         [](Json& document) {
             Json lootboxes = Json::array();
             // Twelve days of the same reward, of which only day 0 has an impossible creature, so
             // the warning must name that day alone.
             for (int day = 0; day < 12; ++day)
                 lootboxes.push_back({{"LootboxRewardType", 4}, {"Count", day == 0 ? 1e308 : 1}});
             document["NewYearFeaturesModel"]["LootboxRewards"] = lootboxes;
         },
         "the lootbox of day 0 dressed creature 1e+308", "/NewYearFeaturesModel/LootboxRewards/0/Count", 1},
        {"a quest of no kind", experiments, [&](Json& document) { quest(document, 2)["Type"] = 99; },
         "dropped 1 quest of kinds that the tables do not know", "/QuestsModel/CurrentPack/5", nullptr},
        {"a negative count of paid spins", experiments,
         [](Json& document) { document["NewCurrencySinksModel"]["SpinsNumber"] = -3; },
         "-3 paid spins are brought up to 0", "/NewCurrencySinksModel/SpinsNumber", 0},
        {"a creature pack of a creature that no pack gives", "Data",
         [](Json& document) {
             // The creature is brought to 3, one that a pack does give, while three are still to
             // be handed out.
             document["ProgressData"]["InAppPackCreaturesID"] = 9999;
             document["ProgressData"]["InAppPackCreaturesLeft"] = 3;
         },
         "9999 as the creature of the creature packs are brought to 3", "/ProgressData/InAppPackCreaturesID", 3},
        {"a version listed twice", "PlayersHistoryData",
         [](Json& document) { document["VersionsHistory"].push_back(document["VersionsHistory"][0]); },
         "the history listed versions more than once, and 1 repeats are dropped", "/VersionsHistory/2", nullptr},
    };
    for (const DocumentCase& each : cases) {
        PlainDocuments::Import("tests/saves/event_quests");
        Json document = Json::parse(*SaveController::LoadJson(each.key));
        each.edit(document);
        SaveController::SaveJson(each.key, document.dump());
        // Created after the edited text is stored and before the start, and renewed for each case,
        // so no line of an earlier case is counted.
        const Mends mends;
        Start();
        const std::string said = fmt::format("{}", fmt::join(mends.lines, "\n"));
        EXPECT_EQ(mends.lines.size(), 1u) << each.name << ": " << said;
        EXPECT_NE(said.find(each.warning), std::string::npos) << each.name << ": " << said;
        // Saving again and playing a moment puts the mended document into the store, so what
        // follows checks the text that the next start would read.
        PlayerData::Save();
        Play(0.1);
        const Json saved = Json::parse(*SaveController::LoadJson(each.key));
        const Json::json_pointer at(each.pointer);
        // contains answers false for an index past the end of a list. In the other branch a place
        // that is not there reads as null, so the comparison fails with the case's name instead of
        // throwing.
        if (each.mended.is_null())
            EXPECT_FALSE(saved.contains(at)) << each.name;
        else
            EXPECT_EQ(saved.value(at, Json()), each.mended) << each.name;
        Stop();
    }
}

// Only the rebuilds of a season begin again with the next one: the collection is completed again at each rebuild of
// every season, and a keen player of many seasons counts more completions than any one season has rebuilds.
TEST_F(CheckedSave, ALongPlaysCompletionsOfManySeasonsAreKept) {
    // Well above the 1,000 to which rebuilds are limited, so a limit shared by the two counts
    // would show here.
    constexpr int completionsOfManySeasons = 5'000;
    const char* events = "GameEventSysyemDataSaveKey";
    PlainDocuments::Import("tests/saves/event_quests");
    Json document = Json::parse(*SaveController::LoadJson(events));
    document["eventDatas"][0]["EventData"]["AmountOfCompletion"] = completionsOfManySeasons;
    SaveController::SaveJson(events, document.dump());
    const Mends mends;
    Start();
    EXPECT_EQ(mends.lines, std::vector<std::string>());
    PlayerData::Save();
    Play(0.1);
    const Json saved = Json::parse(*SaveController::LoadJson(events));
    EXPECT_EQ(saved["eventDatas"][0]["EventData"]["AmountOfCompletion"], completionsOfManySeasons);
    Stop();
}

// What a play wrote is what it plays on: none of the fixtures needs a mend.
TEST_F(CheckedSave, NoSaveThatPlayWroteIsMended) {
    // Takes whatever folders are there, so a fixture added later is held to this rule without a
    // change here. Only the two named below are passed over.
    for (const auto& folder : std::filesystem::directory_iterator("tests/saves")) {
        const std::string name = folder.path().filename().string();
        if (name == "unreadable" || name == "newer_version")
            continue;
        PlainDocuments::Import(folder.path());
        const Mends mends;
        Start();
        EXPECT_EQ(mends.lines, std::vector<std::string>()) << name;
        Stop();
    }
}

namespace {

using CheckedGame = GameFixture;

} // namespace

// This build cannot know what a newer one keeps in its save, so playing it would lose that at the first save.
TEST_F(CheckedGame, ASaveFromANewerVersionStopsOnAScreenOfItsOwnAndIsLeftAlone) {
    Launch();
    const std::string newer = R"({"version": 7, "SaveCount": 9, "FutureWallet": {"Pearls": 5000}})";
    // Written after Launch and before the first frames are played, so the loading that follows
    // meets the newer text.
    SaveController::SaveJson(Constants::PrefsSaveKey, newer);
    Play(8);
    EXPECT_EQ(Screens::CurrentName(), "Newer Save Scene");
    // Even a save asked for outright must not write: the text is compared whole, with
    // FutureWallet, which this build has no record for.
    PlayerData::Save(true);
    Play(1);
    EXPECT_EQ(SaveController::LoadJson(Constants::PrefsSaveKey), newer);
}

TEST_F(CheckedGame, TheMiddleSaveWithAnIntsWorthOfMergesStartsAndPlays) {
    Start("middle", [](SaveData& save) { HomeOf(save).PlanetProgressData.PlanetLevelData->NumberOfMerges = INT_MAX; });
    Play(10);
    const PlanetLevelDataWrapper& level = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetLevelData();
    // After the start the bar is below its target, so the merges brought within range were spent
    // on a level and did not leave it full.
    EXPECT_LT(level.GetMerges(), level.GetFullTarget());
    EXPECT_TRUE(level.IsRewardGotten());
}

TEST_F(CheckedGame, TheMiddleSaveWithAnUnknownCreatureStartsAndEarns) {
    std::vector<int> plain;
    Start("middle", [&](SaveData& save) {
        std::vector<std::shared_ptr<CreatureItem>>& creatures = HomeOf(save).PlanetResourceData.Cretures;
        // The ids are noted before the unknown creature goes in, so they are the order that the
        // load has to give back.
        std::ranges::transform(creatures, std::back_inserter(plain), &CreatureItem::Id);
        // Put in the middle and not at the end, so that dropping it has to close the gap without
        // disturbing the others.
        creatures.insert(creatures.begin() + 2, HomeCreature(999, 0));
        // No time away, whose money box would hold the game up.
        save.LastSaveSynchronized = date + Time::Real();
    });
    std::vector<int> ids;
    std::ranges::transform(HomeOf(Document()).PlanetResourceData.Cretures, std::back_inserter(ids), &CreatureItem::Id);
    EXPECT_EQ(ids, plain);

    // The income is the plain save's, and it is paid.
    const double income = Wallet().CoinsPerSecond();
    Wallet().CoinsPerSecond().CalculateCoinsPerSecond(false);
    EXPECT_EQ(Wallet().CoinsPerSecond(), income);
    // Follows the coins announced by the event, whatever their source; the income for the seconds
    // played is added separately below.
    double expected = Wallet().Coins();
    Wallet().AddMoneyEvent.Add(
        Application(), [&](double amount, TypeMoney type) { expected += type == TypeMoney::Coin ? amount : 0; });
    // Three and a half seconds hold three payments and stop well away from the fourth, so small
    // shifts in the frames do not change the count.
    Play(3.5);
    EXPECT_NEAR(Wallet().Coins(), expected + 3 * Wallet().CoinsPerSecond()[0], 0.01);
}

// The save has creatures 0, 2 and 3 on the avians' field, which earn 1 + 7 + 15 amber a second, in their running
// season. A creature of id 9999 would earn 2^10000 of it.
TEST_F(CheckedGame, AnEventCreatureOutsideItsChainIsDroppedAtLoadAndTheAmberStaysSane) {
    // Set before Start, so the document is changed before the game reads it. The inserted creature
    // ends with a comma, which needs another entry behind it in the list.
    prepareStore = [] {
        const std::string key = Constants::PrefsGameEventSystemDataSaveKey;
        SaveController::SaveJson(key, ReplaceAll(*SaveController::LoadJson(key), R"("Creatures": [)",
                                                 R"("Creatures": [{"Id": 9999, "Position": {"x": 0, "y": 0}}, )"));
    };
    const Mends mends;
    Start("event");
    // The events are ready some time after the start, and the controller and data fetched below
    // depend on them.
    ASSERT_TRUE(PlayUntil(GameEventSystem::IsInitialized));
    const std::string said = fmt::format("{}", fmt::join(mends.lines, "\n"));
    EXPECT_EQ(mends.lines.size(), 1u) << said;
    EXPECT_NE(said.find("in event 3: dropped 1 creature outside its chain of 8"), std::string::npos) << said;

    const Ref<CommonEventController> planet = GameEventSystem::GetGameEventController(TypeGameEvent::Avian);
    const Ref<EventDataWrapper> event = GameEventSystem::GetGameEventData(TypeGameEvent::Avian);
    planet->OpenPlanet();
    ASSERT_TRUE(PlayUntil([&] { return planet->IsPlanetShown(); }));
    // Closing one popup may let another open, so this goes on until none is active.
    PlayUntil([] {
        PopupSystem::Instance().CloseAll();
        return PopupSystem::Instance().GetAmountActivePopups() == 0;
    });
    EXPECT_EQ(event->GetCreatures().size(), 3u);
    const double before = event->Amber();
    Play(10.5);
    // Ten payments of 23 make 230. The tolerance of 23 allows for one payment more or less at the
    // edges of the 10.5 seconds, and is far too small to hide a creature of id 9999.
    EXPECT_NEAR(event->Amber() - before, 10 * (1 + 7 + 15), 23);
}
