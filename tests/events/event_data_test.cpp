/*
 * Exercises the events' balance tables, saved progress and picture bundles through the data
 * wrappers, with no planet opened. Most tests start a player, join a season of the avians' event
 * and then change its wrapper directly, so the expected amber and scores follow from those calls
 * alone. The restart and damaged-document tests go through the stored JSON under the event save
 * key as well. The last test walks the event database and loads the bundle of each row, holding
 * the tables, the reward planets and the pictures to one another.
 */
#include "events/core/event_assets_db.h"
#include "events/core/game_event_db.h"
#include "events/economy/event_balance.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "events/saves/game_event_system_data.h"
#include "events/seasons/season_info.h"
#include "game_data/economy/balance.h"
#include "game_data/tables/planets_db.h"
#include "platform/bundles/bundle_loader.h"
#include "player_data/clock/time_controller.h"
#include "player_data/constants.h"
#include "player_data/saving/save_controller.h"
#include "support/player_fixture.h"

#include <cmath>
#include <map>
#include <set>

namespace {

using enum TypeGameEvent;
using EventBalance = GameEvents::Balance;

constexpr std::string_view saveKey = Constants::PrefsGameEventSystemDataSaveKey;

class EventPlanet : public PlayerFixture {
protected:
    // Asks the system for the wrapper on each call instead of keeping it, so the same expression
    // also works after Restart has loaded the save again.
    static Ref<EventDataWrapper> Data() { return GameEventSystem::GetGameEventData(Avian); }

    // Start has to come first, because the wrapper belongs to the started event system. Season 4
    // is the one that later calls repeat or replace.
    static void Join() {
        Start();
        Data()->StartNewSeason({.Id = 4});
    }

    // Puts the items straight into the data, in the order given. Duplicates are allowed, and the
    // scoring test depends on them.
    static void AddCreatures(std::initializer_list<int> ids) {
        for (const int id : ids)
            Data()->AddNewCreature(std::make_shared<GameEvents::CreatureItem>(id));
    }
};

TEST_F(EventPlanet, PricesAndIncomes) {
    Start();
    EventBalance::Init();
    int egg = 0;
    // Eggs are numbered from 1: the increment comes before the call, so 3000 is the price of egg 1
    // and 5981 that of egg 6.
    for (const double price : {3000, 3580, 4169, 4765, 5369, 5981})
        EXPECT_EQ(EventBalance::GetPriceForEgg(++egg), price);
    // The first pack is worth the first two eggs, 6580 amber.
    EXPECT_EQ(EventBalance::GetInappAmberCount(1), 3000 + 3580);
    EXPECT_EQ(EventBalance::GetAmbersPerSecond(7), 255);
    EXPECT_EQ(EventBalance::GetAmbersForClick(3), 2);
    // The long tail comes from a step of 0.1 held as a float and widened to double: 1 + 3 * 0.1f
    // gives 1.3000000044703484. A step held as a double would fail this exact comparison.
    EXPECT_EQ(EventBalance::GetBonusAtomsForRestart(3), 1.3000000044703484);
}

TEST_F(EventPlanet, TheNewYearHasItsOwnPricesAndIncomes) {
    services.SetDate(1798286400); // 26 December 2026.
    Start();
    Play(1);
    ASSERT_EQ(GameEventSystem::GetCurrentEvent(), NewYear2020);
    EXPECT_DOUBLE_EQ(EventBalance::GetPriceForEgg(2), 4223.961792);
    EXPECT_EQ(EventBalance::GetAmbersForClick(4), 11);

    const Ref<EventDataWrapper> data = GameEventSystem::GetCurrentGameEventData();
    data->StartNewSeason({});
    // The box stops filling at 12600 seconds, three and a half hours, so the rest of the 20000 is
    // dropped.
    data->AddTimeOfWorkingAmberBox(20000);
    EXPECT_EQ(data->Amber(), 15000);
    EXPECT_EQ(data->GetTimeOfWorkingAmberBox(), 12600);
}

TEST_F(EventPlanet, ARebuildRaisesTheIncomeAtOnce) {
    Join();
    Data()->RebuildPlanet();
    // The field is filled after the rebuild, which would clear it. Creatures 2, 2 and 5 earn 7 + 7
    // + 63 = 77 a second, and one restart multiplies that by 1.1, giving 84.7.
    AddCreatures({2, 2, 5});
    EXPECT_DOUBLE_EQ(Data()->AmberPerSecond(), 84.7);
    // A running booster timer doubles the income as it is read: the field has not changed, yet
    // 84.7 becomes 169.4.
    TimeController::Instance().CreateTimer(TypeTimer::MagicSnowBooster, 60);
    EXPECT_DOUBLE_EQ(Data()->AmberPerSecond(), 169.4);
}

TEST_F(EventPlanet, EachCreatureScoresOnceARun) {
    Join();
    // The second 1 and the second 7 add no score, and the second 7 does not count as another
    // completion.
    AddCreatures({0, 1, 1, 2, 3, 4, 5, 6, 7, 7});
    EXPECT_EQ(Data()->GetScoreInfo(), 3500);
    EXPECT_EQ(Data()->GetTimesOfCompletion(), 1);

    // A rebuild starts a new run: the opened creatures go back to 0 and the amber to 3000, while
    // the score and the completed mark of the season stay.
    Data()->RebuildPlanet();
    EXPECT_TRUE(Data()->IsComplited());
    EXPECT_FALSE(Data()->IsEvolutionOnPlanetFinished());
    EXPECT_EQ(Data()->GetLastIdOpenedCreature(), 0);
    EXPECT_EQ(Data()->Amber(), 3000);
    AddCreatures({1});
    // Creature 1 scores again because the run is new. Its 200 points are raised by the restart
    // bonus of 1.1, so 3500 becomes 3720; the tolerance takes up the float's tail.
    EXPECT_NEAR(Data()->GetScoreInfo(), 3720, 0.001);

    // Joining the season already joined changes nothing. If it began afresh, the restart counted
    // by the rebuild would be gone.
    Data()->StartNewSeason({.Id = 4});
    EXPECT_EQ(Data()->GetAmountOfRestartsEvent(), 1) << "A season is joined only once.";
    // The rank is written into season 4 before season 5 begins, so the best rank has to be found
    // among earlier seasons.
    Data()->GetUnrewardedSeason()->Rank = 6;
    Data()->StartNewSeason({.Id = 5});
    EXPECT_EQ(Data()->GetScoreInfo(), 0);
    EXPECT_EQ(Data()->GetMaxRank(), 6);
    // With false the count covers the new season, which has had no rebuild; with true it still
    // includes the one made in season 4.
    EXPECT_EQ(Data()->GetStatiscticDataWrapper().GetEventRestartCount(false), 0);
    EXPECT_EQ(Data()->GetStatiscticDataWrapper().GetEventRestartCount(true), 1);
}

TEST_F(EventPlanet, HatchingOneEggLeavesTheOthers) {
    Join();
    // A new season begins with two eggs, so the count runs 2, 1, 2, 1. A removal that took more
    // than its own egg would leave none.
    Data()->RemoveEgg(0);
    Data()->AddNewEgg(std::make_shared<EggItem>());
    Data()->RemoveEgg(1);
    EXPECT_EQ(Data()->GetEggs().size(), 1u);
}

TEST_F(EventPlanet, ProgressSurvivesARestart) {
    Join();
    AddCreatures({1});
    Data()->AddAmber(500.5);
    // The season starts with 2000 amber, so 2500.5 is there and 2501 is half a unit too much. A
    // refused removal must take nothing, or the 2400.5 read after the restart would be wrong.
    EXPECT_FALSE(Data()->RemoveAmber(2501));
    EXPECT_TRUE(Data()->RemoveAmber(100));
    Data()->AddABoughtOfEgg();
    PlayerData::Save();
    Restart();

    EXPECT_EQ(Data()->Amber(), 2400.5);
    EXPECT_EQ(Data()->GetScoreInfo(), 200);
    EXPECT_EQ(Data()->AmountOfBoughtEggs(), 1);
    // Creature 1 and the two eggs of the season's start. Counting a bought egg does not lay one,
    // so it is not among the items.
    EXPECT_EQ(Data()->GetAmountGameItems(), 3);
}

TEST_F(EventPlanet, AnOldOrDamagedDocumentIsMendedAndLosesNothing) {
    // The first entry has a null egg and lacks most fields; the second has an event type that this
    // code does not know. Both have to be in storage before Start reads them.
    SaveController::SaveJson(saveKey, R"({"eventDatas": [
        {"TypeGameEvent": 3, "EventData": {"Score": 1234.5, "CreaturesCollectionList": [], "Eggs": [null]}},
        {"TypeGameEvent": 40, "EventData": {"Amber": 77}}]})");
    Start();
    EXPECT_EQ(Data()->GetScoreInfo(), 1234.5);
    EXPECT_EQ(Data()->GetTypeGameEvent(), Avian);
    // Rebuilding and saving make the mended entry work, so a field left without a usable value
    // would show here and not only on loading.
    Data()->RebuildPlanet();
    PlayerData::Save();

    const auto stored = SaveController::LoadPrefData<GameEventSystemData>(saveKey).value();
    // Seven known events and the unknown one. The entry of type 40 keeps its place and its 77
    // amber through the load and the save.
    ASSERT_EQ(stored.eventDatas.size(), 8u);
    EXPECT_EQ(stored.eventDatas[1].EventData.Amber, 77);
}

TEST_F(EventPlanet, EveryEventsBundleHasItsPicturesAndItsRewardPlanet) {
    // What a run to the top of the chain scores by its merges and its collection, for each length of chain. A short
    // event is won in two runs, a long one in one.
    const std::map<int, double> runScores = {{8, 5370}, {10, 13020}, {12, 38350}};
    // Inserting into a set reports false for a value already there, which is how two events
    // sharing a prefix or a reward planet are caught.
    std::set<std::string> prefixes, analyticPrefixes;
    std::set<int> rewardPlanets;
    ASSERT_EQ(GameEventSystem::GetAvailableGameEvents().size(), 7u);
    for (const GameEventDBItem& row : GameEventDB::Current().GameEvents) {
        SCOPED_TRACE(row.GetAssetBundleLink());
        EXPECT_TRUE(prefixes.insert(row.GetTranslationsPrefix()).second);
        EXPECT_TRUE(analyticPrefixes.insert(row.GetAnalyticPrefix()).second);
        EXPECT_TRUE(rewardPlanets.insert(row.GetIdRewardPlanet()).second);
        const PlanetData& reward = PlanetsDB::Current().GetPlanetByID(row.GetIdRewardPlanet());
        EXPECT_TRUE(reward.IsEventRewardPlanet);
        EXPECT_EQ(reward.PlanetSprite, row.GetEventPlanetSprite());
        const bool isNewYear = row.GetTypeGameEvent() == NewYear2020;
        EXPECT_EQ(row.IsLongEvent(), isNewYear);
        EXPECT_EQ(row.NumberOfCreatures(), isNewYear ? 12 : 8);
        // Guards the lookup below, since at throws for a length of chain that has no entry.
        ASSERT_TRUE(runScores.contains(row.NumberOfCreatures()));
        const double full = Balance::GetEventFullRewardScore(row.IsLongEvent());
        // Rounded up, this is the number of runs needed for the full reward. With 10000 points and
        // 5370 a run, 1.86 becomes 2.
        EXPECT_EQ(std::ceil(full / runScores.at(row.NumberOfCreatures())), row.IsLongEvent() ? 1 : 2);

        const auto table = EventAssetsDB::FromBundle(*Await(Services::Bundles().Download(row.GetAssetBundleLink())));
        ASSERT_TRUE(table);
        table->Initialize();
        EXPECT_EQ(table->Creatures.GetNumberOfCreatures(), row.NumberOfCreatures());
        // An index far past the chain still has to give a creature with a skin, so an unexpected
        // id can be drawn.
        EXPECT_TRUE(table->Creatures[99].Skin && table->GetAssetByName("Background"));
        EXPECT_TRUE(table->Coins->GetAssetByName("AMBERSSTACK"));
        for (int id = 0; id < table->Creatures.GetNumberOfCreatures(); ++id) {
            // Four of the New Year's creatures have two further skins; the others, and the
            // creatures of the other events, have none.
            const bool dresses = isNewYear && (id == 1 || id == 5 || id == 8 || id == 9);
            EXPECT_EQ(table->Creatures[id].Skins.size(), dresses ? 2u : 0u) << id;
        }
    }
    // The pointer made here is gone when the statement ends, so the table has to be held as the
    // current one by Initialize. Unload then lets it go.
    std::make_shared<EventAssetsDB>()->Initialize();
    EXPECT_TRUE(EventAssetsDB::Current()->Coins->Amber);
    EventAssetsDB::Unload();
    // The bundle of an ordinary planet holds no event table, and the answer must be null, not an
    // empty table.
    EXPECT_FALSE(EventAssetsDB::FromBundle(*Await(Services::Bundles().Load("planet-1"))));
}

} // namespace
