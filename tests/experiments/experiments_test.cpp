/*
 * Checks which experiments a player is put into and what their helpers then grant. Some tests pass
 * a history straight to ExperimentsSystem::Init; the others start a whole player and work through
 * the static helpers, which read the player's saves and the clock. A table of the test's own has
 * to be mounted before either, since the experiments are chosen at that point. Time passes mostly
 * by moving the clock, not by playing frames.
 */
#include "engine/assets/content.h"
#include "experiments/core/experiment_data.h"
#include "experiments/experiments_system.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "experiments/sinks/new_currency_sinks_helper.h"
#include "platform/device/device_service.h"
#include "player_data/clock/time_controller.h"
#include "player_data/records/history_save_data.h"
#include "player_data/records/save_data.h"
#include "player_data/saving/save_controller.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "support/player_fixture.h"

#include <fstream>

namespace {

using Names = std::vector<std::string>;
using Sinks = NewCurrencySinksHelper;
using Rebalance = MonetizationRebalanceHelper;

constexpr double day = 86400;

class Experiments : public PlayerFixture {
protected:
    void UseTable(const std::string& rows) const {
        std::filesystem::create_directory(overlay.Path() / "tables");
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the folder is mounted. The rows go in as they are and must form a JSON
        // array.
        std::ofstream(overlay.Path() / "tables/ExperimentsDB.json") << R"({"AllExperiments": )" << rows << "}";
        Content::Mount(overlay.Path());
    }

    // Changes the given history in place and returns a copy of the current version's experiments.
    // A saveCount of 0 makes the player a new one.
    static Names Check(HistorySaveData& history, uint32_t saveCount) {
        SaveData save;
        save.SaveCount = saveCount;
        ExperimentsSystem::Init(history, save);
        return history.GetActualVersionInfo()->ActiveExperiments;
    }

    static void Skip(double seconds) {
        ITimeController& clock = TimeController::Instance();
        clock.HardSetSyncTime(clock.GetCurrentTime() + seconds);
    }

    static void OpenCreatures(int count) {
        // Takes a count but reports an index: OpenCreatures(6) makes creature 5 appear. The count
        // must be at least 1.
        PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().CreatureIsAppeared(count - 1);
    }

    // A member, so that the mounted folder exists as long as the test runs.
    TemporaryFolder overlay;
};

TEST_F(Experiments, OnlyANewPlayerJoinsThoseThatChangeTheEconomy) {
    HistorySaveData newPlayer;
    EXPECT_EQ(Check(newPlayer, 0).size(), 7u);

    HistorySaveData oldPlayer;
    const Names common = {"NewCurrencySinks", "HalloweenQuests", "NewYearFeatures", "TransferRoulette"};
    // Twelve earlier saves make this an old player, who gets four experiments where a new one gets
    // seven.
    EXPECT_EQ(Check(oldPlayer, 12), common);
    EXPECT_FALSE(Rebalance::IsExperimentActive());

    EXPECT_EQ(Check(oldPlayer, 0), common) << "Nothing changes within a version.";
    EXPECT_EQ(oldPlayer.VersionsHistory.size(), 1u);
    EXPECT_EQ(oldPlayer.ActualVersion, DeviceService::Version());
}

TEST_F(Experiments, ANewVersionKeepsWhatGoesOnAndDropsWhatIsOver) {
    UseTable(R"([{"Name": "Dummy"}, {"Name": "TransferRoulette"}, {"Name": "Featuring"},
                 {"Name": "NewCurrencySinks", "State": "Successful"}, {"Name": "HalloweenQuests", "State": "Canceled"}])");
    HistorySaveData history{"1.7.19", {{"1.7.19", {"NewCurrencySinks", "Featuring", "HalloweenQuests", "Forgotten"}}}};

    // Featuring goes on and comes first, then TransferRoulette joins. The successful and the
    // canceled experiment are dropped, and so is Forgotten, which the table does not list. Dummy
    // is listed but not joined.
    EXPECT_EQ(Check(history, 0), (Names{"Featuring", "TransferRoulette"}));
    EXPECT_TRUE(ExperimentsSystem::IsUserFromV19());
    EXPECT_TRUE(Rebalance::IsExperimentActive() && RemoteUpgradeBalanceHelper::IsExperimentActive());
}

TEST_F(Experiments, AnUnknownStateStopsTheCheckAndLeavesTheHistoryAlone) {
    UseTable(R"([{"Name": "Featuring", "State": 7}])");
    HistorySaveData history{"0.1", {{"0.1", {"Featuring"}}}};
    EXPECT_THROW(Check(history, 1), std::out_of_range);
    // The version must not be noted before the check succeeds: a history that already bears the
    // current version is left as it is, so the check would not be made up for later.
    EXPECT_EQ(history.ActualVersion, "0.1");
}

TEST_F(Experiments, HelpersAreNeutralBeforeTheSavesAreLoaded) {
    Rebalance::SetOfferReward();
    EXPECT_FALSE(Rebalance::IsOfferReward(Rebalance::OfferProducts[0], false));
    EXPECT_EQ(Rebalance::Profit(), 1);
    EXPECT_FALSE(Sinks::GetCapsuleProgressBoost(true) || Sinks::HasFreeCapsuleProgressBoost() || Sinks::HasFreeSpin());
    EXPECT_EQ(RemoteUpgradeBalanceHelper::GetLastLevelUp(0), 1);
}

TEST_F(Experiments, AnOlderDocumentIsFilledInSetUpAndKept) {
    // Stored before Start, so that the player loads it as an existing save. Whole models and many
    // fields are absent and have to be filled in.
    SaveController::SaveJson(Constants::PrefsExperimentDataSaveKey, R"({
        "MonetizationRebalanceModel": {"CountActive2x": 3},
        "TransferRouletteModel": {"IsAfterProfessorStep": true, "CountOfUseRoulette": 4},
        "NewCurrencySinksModel": {"CountOfUseRoulette": 9},
        "QuestsModel": {"CurrentPack": [{"Type": 5, "N": 80, "Progress": 20}]}})");
    Start();
    RemoteUpgradeBalanceHelper::SetLastLevelUp(12, 6);
    PlayerData::Save();
    Restart();

    EXPECT_EQ(Rebalance::GetCountActive2x(), 3);
    EXPECT_EQ(Rebalance::GetTimeBoosterForAd(), 90);
    EXPECT_EQ(RemoteUpgradeBalanceHelper::GetLastLevelUp(12), 6);

    const auto stored = SaveController::LoadPrefData<ExperimentData>(Constants::PrefsExperimentDataSaveKey).value();
    // The document said true; the set-up at the start resets it.
    EXPECT_FALSE(stored.TransferRouletteModel.IsAfterProfessorStep);
    // 20 of 80 is a quarter, which a float holds exactly.
    EXPECT_EQ(stored.QuestsModel.CurrentPack.at(0)->GetProgress(), 0.25f);
    EXPECT_EQ(stored.NewYearFeaturesModel.UpgradesData.size(), 2u);
    ASSERT_EQ(stored.NewYearFeaturesModel.SpecialCurrencyPlanetsData.size(), 1u);
    EXPECT_EQ(stored.NewYearFeaturesModel.SpecialCurrencyPlanetsData[0].RegionsCountCurrencyObjects.size(), 4u);

    AnalyticsProperties properties;
    ExperimentsSystem::AddExperimentalParamentrsToAmplitude(properties);
    EXPECT_EQ(properties.size(), 12u);
    // The 4 comes from TransferRouletteModel; the 9 under the same field name in
    // NewCurrencySinksModel must not be reported here.
    EXPECT_EQ(properties["gm_experiment_fortune_spined"], AnalyticsValue(int64_t{4}));
}

TEST_F(Experiments, TheOfferCycleMovesOneDayHoweverLongTheAbsence) {
    Start();
    for (const float profit : {2.0f, 2.5f, 3.0f, 2.0f, 4.0f, 2.0f}) {
        EXPECT_EQ(Rebalance::Profit(), profit);
        Skip(day);
        // After exactly one day no time is left, yet the profit has not moved. Each round skips
        // four days in all and still advances the cycle by a single step.
        EXPECT_EQ(Rebalance::Profit(), profit);
        EXPECT_EQ(Rebalance::GetNextDay(), 0);
        Skip(3 * day);
    }
}

TEST_F(Experiments, AnOfferPaysOnceAndNotAfterItWasCancelled) {
    Start();
    const std::string_view box = "com.tarnwick.crystal.box";
    Rebalance::SetOfferReward();
    // A product outside the offer is refused and leaves the waiting reward untouched, even with
    // true.
    EXPECT_FALSE(Rebalance::IsOfferReward("noads", true));
    EXPECT_TRUE(Rebalance::IsOfferReward(box, false));
    // With false the call only asks; with true it takes the reward, so the next question is
    // answered with no.
    EXPECT_TRUE(Rebalance::IsOfferReward(box, true));
    EXPECT_FALSE(Rebalance::IsOfferReward(box, false));

    Rebalance::SetOfferReward();
    Rebalance::CancelOfferReward();
    EXPECT_FALSE(Rebalance::IsOfferReward(box, false));
}

TEST_F(Experiments, TheRebalancedBoostIsFreeEverySixHoursAndLongerForAVideo) {
    Start();
    Sinks::CheckFirstLastUseFree();
    EXPECT_FALSE(Sinks::IsReadyCapsuleProgressBoost());
    OpenCreatures(6);
    EXPECT_TRUE(Sinks::IsReadyCapsuleProgressBoost());
    EXPECT_FALSE(Sinks::HasFreeCapsuleProgressBoost());

    const auto diamonds = PlayerData::DataResources().Diamonds();
    // A video gives 120 seconds, a plain use 30. The boost is still active one second before its
    // end and over at the end itself. Neither use costs diamonds.
    for (const auto& [withAds, duration] : {std::pair(true, 120), std::pair(false, 30)}) {
        EXPECT_TRUE(Sinks::GetCapsuleProgressBoost(withAds));
        Skip(duration - 1);
        EXPECT_TRUE(Sinks::IsCapsuleProgressBoostActive());
        Skip(1);
        EXPECT_FALSE(Sinks::IsCapsuleProgressBoostActive());
    }
    EXPECT_EQ(PlayerData::DataResources().Diamonds(), diamonds);
    Skip(6 * 3600);
    EXPECT_TRUE(Sinks::HasFreeCapsuleProgressBoost());
}

TEST_F(Experiments, TheClassicBoostIsFreeOnceADayAndThenCostsDiamonds) {
    // With this experiment alone in the table the rebalanced rules do not apply: the boost now
    // needs eight creatures, not six.
    UseTable(R"([{"Name": "NewCurrencySinks"}])");
    Start();
    OpenCreatures(7);
    EXPECT_FALSE(Sinks::IsReadyCapsuleProgressBoost());
    OpenCreatures(8);
    EXPECT_TRUE(Sinks::IsReadyCapsuleProgressBoost());

    // The first boost is free and leaves 5 diamonds; the next two cost 2 each and leave 3 and then
    // 1. The fourth, after the loop, cannot be paid and is refused. The three rounds take 363
    // seconds, so no new free day begins between them.
    for (const uint64_t diamondsLeft : {5, 3, 1}) {
        EXPECT_TRUE(Sinks::GetCapsuleProgressBoost(false));
        EXPECT_EQ(PlayerData::DataResources().Diamonds(), diamondsLeft);
        Skip(120);
        EXPECT_FALSE(Sinks::IsReadyCapsuleProgressBoost());
        Skip(1);
        EXPECT_TRUE(Sinks::IsReadyCapsuleProgressBoost());
    }
    EXPECT_FALSE(Sinks::GetCapsuleProgressBoost(false));
    EXPECT_FALSE(Sinks::IsCapsuleProgressBoostActive());
}

TEST_F(Experiments, TheClassicBoostTakesNothingOnAClockThatWasNeverSet) {
    UseTable(R"([{"Name": "NewCurrencySinks"}])");
    Services::SetMode(Service::Web, ServiceMode::Fail);
    Start();
    OpenCreatures(8);
    // Longer than the 121 seconds after which a boost is otherwise ready again, so waiting alone
    // does not make it available.
    Skip(200);
    EXPECT_FALSE(Sinks::IsReadyCapsuleProgressBoost());
    EXPECT_FALSE(Sinks::GetCapsuleProgressBoost(false));
    EXPECT_EQ(PlayerData::DataResources().Diamonds(), 5u);
    EXPECT_FALSE(Sinks::IsCapsuleProgressBoostActive());
}

TEST_F(Experiments, TheBoostWaitsForTheServersTimeWhoseAnswerWouldEndItAtOnce) {
    UseTable(R"([{"Name": "NewCurrencySinks"}])");
    Start();
    // The next session starts from this save while the server stays silent, so it has a stored
    // time but no confirmed one.
    PlayerData::Save(true);
    Stop();
    Services::SetMode(Service::Web, ServiceMode::Silent);
    Start();
    OpenCreatures(8);
    Play(5);
    ASSERT_FALSE(SynchronizedTime::IsTimeSynced());
    EXPECT_FALSE(Sinks::IsReadyCapsuleProgressBoost());
    EXPECT_FALSE(Sinks::GetCapsuleProgressBoost(false));
    EXPECT_EQ(PlayerData::DataResources().Diamonds(), 5u);

    // The server's time is a whole day ahead. A boost begun before the answer would be long over
    // once the clock jumps, and its diamonds would be lost.
    services.SetDate(TimeController::Instance().GetCurrentTime() + day);
    Services::SetMode(Service::Web, ServiceMode::Ok);
    Play(12);
    ASSERT_TRUE(SynchronizedTime::IsTimeSynced());
    EXPECT_TRUE(Sinks::IsReadyCapsuleProgressBoost());
    EXPECT_TRUE(Sinks::GetCapsuleProgressBoost(false));
    Play(1);
    EXPECT_TRUE(Sinks::IsCapsuleProgressBoostActive());
}

TEST_F(Experiments, TheFreeChestComesAfterSixHoursAndThenDaily) {
    Start();
    const auto wait = [] { return TimeController::Instance().GetTimer(TypeTimer::CreaturesChest)->GetFullTime(); };
    // Called twice, since a repeated check must not move the delay on: it stays at 21600 seconds
    // until ApplyNewDelayFreeChest sets the daily one.
    RemoteUpgradeBalanceHelper::CheckNewDelayFreeChest();
    RemoteUpgradeBalanceHelper::CheckNewDelayFreeChest();
    EXPECT_EQ(wait(), 6 * 3600);
    RemoteUpgradeBalanceHelper::ApplyNewDelayFreeChest();
    EXPECT_EQ(wait(), day);
}

} // namespace
