/*
 * Drives the New Year event's drops, catch-up counts, boosters and upgrade shop, then reads the
 * results back from the model, the event data and the player's statistics. The drop and booster
 * tests start the "late" save and call the helpers directly, while the catch-up counts are plain
 * arithmetic and need no fixture. The shop tests run the game until its event system is ready,
 * because popups open and close over played time. Where the season matters, the date is set before
 * the save is started.
 */
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_manager.h"
#include "experiments/experiments_system.h"
#include "experiments/new_year/drops/special_currency_controller.h"
#include "experiments/new_year/generator/capsule_generator_indicator.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "experiments/new_year/popups/new_year_notices.h"
#include "experiments/new_year/shop/new_year_upgrade_shop_popup.h"
#include "experiments/new_year/shop/rewind_time_upgrade_popup.h"
#include "player_data/clock/time_controller.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/rewards/take_rewards_popup.h"
#include "support/game_fixture.h"
#include "support/player_fixture.h"
#include "ui/popups/popup_system.h"

#include <set>

namespace {

using Helper = NewYearFeaturesHelper;

// Counted in seconds since the Unix epoch; the value falls on noon UTC of that day.
constexpr double christmas = 1798286400; // 26 December 2026, the New Year's season.

// Hands out a reference into the live experiment data, so a test can set up a state and see at
// once what the controllers change. It is fetched after Start.
NewYearFeaturesModel& Model() {
    return *ExperimentsSystem::GetExperimentData<NewYearFeaturesModel>("NewYearFeatures");
}

class NewYearDrops : public PlayerFixture {};

// The save owns main planets 0 to 3 and the reward planet 5, whose record holds two regions.
TEST_F(NewYearDrops, FallOnlyInRegionsTheRecordHoldsAndANewPlanetIsGivenOne) {
    Start("late");
    NewYearFeaturesModel& model = Model();
    // The save owns planet 3 but loses its record here, so the first drop there has to create one.
    std::erase_if(model.SpecialCurrencyPlanetsData, [](const auto& record) { return record.PlanetId == 3; });

    struct Case {
        int planetId;
        int openedRegions;
        std::set<int> regions;
    };
    // Planet 5 is said to have three opened regions but its record holds two, so only 0 and 1 may
    // come up. Planet 3 has five opened and must get a new record of four regions, hence 0 to 3.
    for (const auto& [planetId, opened, expected] :
         {Case{5, 3, {0, 1}}, Case{3, 5, {0, 1, 2, 3}}, Case{1, 2, {0, 1}}}) {
        std::set<int> drawn;
        // A hundred draws make it very unlikely that a possible region is missed, so the
        // comparison of sets catches absent regions as well as foreign ones.
        for (int drop = 0; drop < 100; ++drop)
            drawn.insert(SpecialCurrencyController::AddDrop(model, planetId, opened).value());
        EXPECT_EQ(drawn, expected) << "planet " << planetId;
    }
    const SpecialCurrencyPlanetData* const added = model.FindPlanetData(3);
    ASSERT_NE(added, nullptr);
    // Three cases of 100 drops make the total of 300, so no drop was lost when the new record was
    // added.
    EXPECT_EQ(added->RegionsCountCurrencyObjects.size(), 4u);
    EXPECT_EQ(model.GetCountOfCurrencyObjects(), 300);

    // A planet that the player does not own gets nothing.
    EXPECT_EQ(SpecialCurrencyController::AddDrop(model, 7, 4), std::nullopt);
}

// Whole periods count, up to the room left. Away 1500 s gives 1500 / 300 = 5 drops, but with 6 of
// 10 stored only 4 fit; with 12 stored the answer is 0, not -2. For eggs, 3000 / 900 gives 3, cut
// to 2 when 14 of 16 places are taken, and 1799 s is still one period.
TEST(NewYearCatchUp, AnAbsenceBringsOneAChargeAsFarAsThereIsRoom) {
    struct Case {
        double away;
        int stored;
        int drops;
    };
    // Drops every 300 s, at most 10 lying about.
    for (const auto [away, stored, drops] : {Case{1500, 6, 4}, Case{1500, 0, 5}, Case{3600, 10, 0}, Case{3600, 12, 0}})
        EXPECT_EQ(SpecialCurrencyController::CountMissedDrops(away, 300, stored, 10), drops) << away << " " << stored;
    // Eggs every 900 s, on a field of 16.
    for (const auto [away, items, eggs] : {Case{3000, 14, 2}, Case{3000, 0, 3}, Case{3000, 16, 0}, Case{1799, 0, 1}})
        EXPECT_EQ(CapsuleGeneratorIndicator::CountMissedCapsules(away, 900, items), eggs) << away << " " << items;
}

TEST_F(NewYearDrops, MagicSnowStartsItsFullTimeOverAndCountsEachTime) {
    services.SetDate(christmas);
    Start("late");
    ITimeController& clock = TimeController::Instance();
    Helper::ActivateBooster(NewYearBoosterType::MagicSnow);
    // Moves the clock without playing any frames: of the booster's 1200 s, 200 are left.
    clock.HardSetSyncTime(clock.GetCurrentTime() + 1000);
    EXPECT_NEAR(clock.GetTimeLeft(clock.GetTimer(TypeTimer::MagicSnowBooster)), 200, 1);
    EXPECT_TRUE(Helper::IsBoosterActive(NewYearBoosterType::MagicSnow));

    // Bought with 200 s still running, the booster goes back to 1200 s and does not add up to
    // 1400.
    Helper::ActivateBooster(NewYearBoosterType::MagicSnow);
    EXPECT_NEAR(clock.GetTimeLeft(clock.GetTimer(TypeTimer::MagicSnowBooster)), 1200, 1);
    EXPECT_EQ(PlayerData::DataStatistic().PlayerStatisticData().NewYearEventMagicSnowBought, 2);
    EXPECT_FALSE(Helper::IsBoosterActive(NewYearBoosterType::RewindTime));
}

class NewYearShop : public GameFixture {
protected:
    // The date comes before Start, and the event data is fetched only once the event system is
    // initialized. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        date = christmas;
        Start("late");
        ASSERT_TRUE(PlayUntil(GameEventSystem::IsInitialized));
        data = Helper::EventData();
        data->StartNewSeason(*GameEventSystem::GetSeasonManager(TypeGameEvent::NewYear2020)->GetActualSeason());
        // The creature gives the season an income. With none, two hours of it would be zero and
        // the payment checks would prove nothing.
        data->AddNewCreature(std::make_shared<GameEvents::CreatureItem>(3));
        ASSERT_GT(data->AmberPerSecond(), 0);
    }

    // Rewinds, lets the hourglass turn and takes the reward; what that paid.
    double Rewind() {
        const double before = data->Amber();
        Helper::ActivateBooster(NewYearBoosterType::RewindTime);
        // Read before any frame is played, so the running income is not mixed in and the tests can
        // compare the payment exactly.
        const double paid = data->Amber() - before;
        EXPECT_TRUE(PopupSystem::Instance().IsPopupOpened<RewindTimeUpgradePopup>());
        EXPECT_TRUE(PlayUntil([] { return PopupSystem::Instance().IsPopupOpened<TakeRewardsPopup>(); }, 5));
        Play(1);
        PopupSystem::Instance().GetActivePopup<TakeRewardsPopup>()->PressNo();
        // Both popups must be gone before the next call, or its own checks would be met by the
        // ones left open.
        EXPECT_TRUE(PlayUntil([] { return !PopupSystem::Instance().IsPopupOpened<RewindTimeUpgradePopup>(); }, 5));
        return paid;
    }

    Ref<EventDataWrapper> data;
};

TEST_F(NewYearShop, PaysTwoHoursOnceForEachPurchaseAndThePopupsOnlyShowIt) {
    const double twoHours = data->AmberPerSecond() * 2 * 60 * 60;
    // The income runs on meanwhile, a few seconds' worth.
    const double slack = data->AmberPerSecond() * 10;
    // Taken before the popups run, so the second check covers their whole course. If closing them
    // paid again, the gain would be about 14400 seconds of income instead of 7200, far beyond the
    // slack of 10.
    double before = data->Amber();
    EXPECT_DOUBLE_EQ(Rewind(), twoHours);
    EXPECT_NEAR(data->Amber() - before, twoHours, slack);

    before = data->Amber();
    EXPECT_DOUBLE_EQ(Rewind(), twoHours);
    EXPECT_NEAR(data->Amber() - before, twoHours, slack);
    EXPECT_EQ(PlayerData::DataStatistic().PlayerStatisticData().NewYearEventRewindTimeBought, 2);
}

// The shop's rows are tried as their buttons would; the price is 175 snowflakes.
TEST_F(NewYearShop, AnUpgradeIsBoughtWithExactlyItsPriceAndNotWithOneLess) {
    PopupController& popups = PopupSystem::Instance();
    const Ref<NewYearUpgradeShopPopup> shop = popups.OpenPopup<NewYearUpgradeShopPopup>();
    const Ref<NewYearUpgradeItem> generator = shop->node->Find("CreatureCapsuleGenerator")->Get<NewYearUpgradeItem>();
    // Looks the upgrade up afresh on each call, so it shows the state after the latest purchase.
    const auto isBought = [] { return Helper::GetUpgradeData(NewYearUpgradeType::CreatureCapsuleGenerator).IsBought; };

    Model().SpecialCurrencyCount = 174;
    generator->BuyUpgrade();
    EXPECT_FALSE(isBought());
    EXPECT_EQ(Helper::SpecialCurrencyCount(), 174);
    EXPECT_TRUE(popups.IsPopupOpened<NewYearNoSpecialCurrencyPopup>());

    Model().SpecialCurrencyCount = 175;
    generator->BuyUpgrade();
    // The second press finds the upgrade bought and the balance at zero; it must neither take the
    // balance below zero nor count another purchase.
    generator->BuyUpgrade();
    EXPECT_TRUE(isBought());
    EXPECT_EQ(Helper::SpecialCurrencyCount(), 0);
    EXPECT_EQ(PlayerData::DataStatistic().PlayerStatisticData().NewYearEventCapsuleGeneratorBought, 1);
}

} // namespace
