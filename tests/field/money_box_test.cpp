#include "engine/core/archive.h"
#include "engine/core/time.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "field/currency_change_controller.h"
#include "field/income/start_collect_failed_popup.h"
#include "field/income/start_collect_popup.h"
#include "field/loop/game_controller.h"
#include "player_data/clock/time_controller.h"
#include "player_data/cloud/give_back_lost_money_popup.h"
#include "player_data/player_data.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "support/game_fixture.h"
#include "support/test_owner.h"
#include "support/touch.h"
#include "ui/popups/popup_system.h"

namespace {

// What is left of the double coins bought, or nothing once they are over.
double DoublingLeft() {
    const std::shared_ptr<TimerObject> doubling = TimeController::Instance().GetTimer(TypeTimer::StrangeChest);
    return doubling ? TimeController::Instance().GetTimeLeft(doubling) : 0.0;
}

constexpr double hour = 3600;

class MoneyBox : public GameFixture {
protected:
    // The planet of "middle", with a box of two hours, and a twin of it whose box holds one.
    void StartAfter(
        double secondsAway, const std::function<void(SaveData&)>& edit = [](SaveData&) {}) {
        Start("middle", [&](SaveData& save) {
            auto twin = std::make_shared<PlanetItem>();
            Archive::Read(Archive::Write(*save.PlanetsData.PlanetsList.front()), *twin);
            twin->IdPlanet = 1;
            twin->PlanetProgressData.Improvements.at(1)->level = 0;
            save.PlanetsData.PlanetsList.push_back(twin);
            save.LastSaveSynchronized = date - secondsAway;
            edit(save);
        });
    }

    static std::shared_ptr<TimerObject> Doubling(TypeTimer type, double end) {
        auto timer = std::make_shared<TimerObject>();
        timer->Initialize(type, end - hour, end, {static_cast<int>(TypeCoins::Default)});
        return timer;
    }

    static PlayerResourcesDataWrapper& Wallet() { return PlayerData::DataResources(); }
    static double Income(int index) { return Wallet().CoinsPerSecond().GetCoinsPerSecondInPlanetWithoutBonus(index); }
    static double InBox() { return Wallet().MoneyBox()->GetCoinsInMoneyBox(); }
    static double Worked() { return Wallet().MoneyBox()->GetTimeOfWorkingMoneyBox(); }

    template <class T>
    static Ref<T> Await() {
        PlayUntil([] { return PopupSystem::Instance().IsPopupOpened<T>(); });
        Play(1);
        return PopupSystem::Instance().GetActivePopup<T>();
    }

    static double Collect() {
        const Ref<StartCollectPopup> popup = Await<StartCollectPopup>();
        const double before = Wallet().Coins();
        popup->PressNo();
        return Wallet().Coins() - before;
    }
};

TEST_F(MoneyBox, PlanetsOfOneCurrencyEarnOnceEachUpToTheirOwnCapacity) {
    StartAfter(5 * hour);
    int fullBoxes = 0;
    PlayerData::DataAchievement().CollectFromFullPiggyBankEvent.Add(TestOwner(), [&] { ++fullBoxes; });
    ASSERT_GT(Income(1), 0);
    EXPECT_EQ(Worked(), 2 * hour);
    EXPECT_EQ(Collect(), Income(0) * 2 * hour + Income(1) * hour);
    EXPECT_EQ(InBox(), 0) << "A save while the popup closes must not keep the coins twice.";
    EXPECT_EQ(fullBoxes, 1);

    Play(1);
    GoAway(1.5 * hour);
    const double worked = Worked();
    EXPECT_NEAR(worked, 1.5 * hour, 1);
    EXPECT_NEAR(Collect(), Income(0) * worked + Income(1) * hour, 0.1);
    EXPECT_EQ(fullBoxes, 1);
}

TEST_F(MoneyBox, DoublingsCountOnlyUntilTheyRanOut) {
    StartAfter(1000, [](SaveData& save) {
        save.TimersData.Timers = {Doubling(TypeTimer::DoubleCoinsTimer, save.LastSaveSynchronized + 100),
                                  Doubling(TypeTimer::StrangeChest, save.LastSaveSynchronized + 300)};
    });
    EXPECT_NEAR(Worked(), 1000, 2);
    EXPECT_EQ(InBox(), (Income(0) + Income(1)) * (4 * 100 + 2 * 200 + Worked() - 300));
    EXPECT_FALSE(TimeController::Instance().GetTimer(TypeTimer::DoubleCoinsTimer));
    Collect();

    Play(1);
    TimeController::Instance().CreateTimer(TypeTimer::DoubleCoinsTimer, 900, {0});
    GoAway(600);
    EXPECT_EQ(InBox(), (Income(0) + Income(1)) * 2 * Worked());
    Collect();
    ASSERT_TRUE(TimeController::Instance().GetTimer(TypeTimer::DoubleCoinsTimer));

    Play(1);
    const double left =
        TimeController::Instance().GetTimeLeft(TimeController::Instance().GetTimer(TypeTimer::DoubleCoinsTimer));
    GoAway(600);
    EXPECT_EQ(InBox(), (Income(0) + Income(1)) * (Worked() + left));
}

TEST_F(MoneyBox, AShortAbsenceIsPaidWithoutAPopupAndAlsoFillsTheAmberBox) {
    StartAfter(0);
    ASSERT_TRUE(PlayUntil(GameEventSystem::IsInitialized));
    const Ref<EventDataWrapper> event = GameEventSystem::GetCurrentGameEventData();
    const double amberTime = event->GetTimeOfWorkingAmberBox();
    double paid = 0;
    Wallet().AddMoneyEvent.Add(TestOwner(), [&](double coins, TypeMoney) { paid = std::max(paid, coins); });
    GoAway(50);
    EXPECT_NEAR(paid / (Income(0) + Income(1)), 50, 2);
    EXPECT_EQ(Worked(), 0);
    EXPECT_FALSE(PopupSystem::Instance().IsPopupOpened<StartCollectPopup>());
    EXPECT_NEAR(event->GetTimeOfWorkingAmberBox() - amberTime, 50, 2);
}

TEST_F(MoneyBox, TheSaveOfARefundDoesNotLoseTheAbsence) {
    StartAfter(hour / 2, [](SaveData& save) { save.ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = false; });
    Await<GiveBackLostMoneyPopup>()->PressYes();
    ASSERT_TRUE(Await<StartCollectPopup>());
    EXPECT_NEAR(Worked(), hour / 2, 5);
}

TEST_F(MoneyBox, SleepsUntilTheServerAnswersAndThenWaitsForOtherPopups) {
    Services::SetMode(Service::Web, ServiceMode::Fail);
    StartAfter(hour / 2);
    const Ref<StartCollectFailedPopup> asleep = Await<StartCollectFailedPopup>();
    const double coins = Wallet().Coins();
    Play(2);
    EXPECT_TRUE(GameController::Instance()->IsGamePaused());
    EXPECT_LT(Wallet().Coins() - coins, Income(0) + Income(1));

    Services::SetMode(Service::Web, ServiceMode::Ok);
    Play(3);
    EXPECT_FALSE(GameController::Instance()->IsGamePaused());
    EXPECT_EQ(PopupSystem::Instance().GetAmountActivePopups(), 1);
    asleep->PressYes();
    const double worked = Worked();
    EXPECT_NEAR(worked, hour / 2, 6);
    EXPECT_EQ(Collect(), (Income(0) + Income(1)) * worked);
    Play(2);
    EXPECT_FALSE(PopupSystem::Instance().IsPopupOpened<StartCollectPopup>());
}

// The last save was made while the clock ran a day ahead, and the clock is right now. How long the player was away is
// not known: the time of the last save begins anew at the clock, and the next absence is paid as any other.
TEST_F(MoneyBox, AClockPutRightAfterRunningAheadPaysTheAbsencesAfterIt) {
    StartAfter(-24 * hour);
    Play(3);
    EXPECT_FALSE(PopupSystem::Instance().IsPopupOpened<StartCollectPopup>());
    EXPECT_LE(Document().LastSaveSynchronized, TimeController::Instance().GetCurrentTime());

    GoAway(1.5 * hour);
    const double worked = Worked();
    EXPECT_NEAR(worked, 1.5 * hour, 5);
    EXPECT_NEAR(Collect(), Income(0) * worked + Income(1) * hour, 0.1);
}

// A clock set back a day and then put right passes again through a day that was paid before it went back. The boot
// clock knows that only a minute has passed.
TEST_F(MoneyBox, AClockSetBackAndPutRightPaysOnlyTheTimeThatPassed) {
    StartAfter(hour);
    Collect();
    Play(1);
    date -= 24 * hour;
    GoAway(20);
    Play(1);
    date += 24 * hour;
    GoAway(20);
    Play(3);
    EXPECT_FALSE(PopupSystem::Instance().IsPopupOpened<StartCollectPopup>());
    EXPECT_LT(Worked(), 60);
}

// For one start the clock runs a day ahead, and is then put right. The double coins that were bought run only for the
// minutes that the boot clock says have passed, before the clock is put right and after: the day used none of it, and
// putting it right gives back none of those minutes.
TEST_F(MoneyBox, DoubleCoinsBoughtAreNotUsedUpByAClockThatRunsAhead) {
    StartAfter(hour);
    Collect();
    Play(1);
    TimeController::Instance().CreateTimer(TypeTimer::StrangeChest, 2 * hour);
    Play(1);
    date += 24 * hour;
    GoAway(120);
    EXPECT_NEAR(DoublingLeft(), 2 * hour - 120, 10) << "A day ahead";

    Play(1);
    date -= 24 * hour;
    GoAway(120);
    EXPECT_NEAR(DoublingLeft(), 2 * hour - 240, 10) << "Put right";
}

// Double coins bought two hours ago, and the clock set back an hour and put right, over and over, on one boot: each
// time the boot clock says that only minutes passed, and the doubling runs for them alone, neither longer nor shorter.
// Played offline for a while before the server answers again, it has run for every minute played.
TEST_F(MoneyBox, DoubleCoinsRunAsLongAsTimePassedHoweverOftenTheClockIsSetBackAndPutRight) {
    StartAfter(hour);
    Collect();
    Play(1);
    TimeController::Instance().CreateTimer(TypeTimer::StrangeChest, 4 * hour);
    const double bought = Time::Real();
    GoAway(2 * hour);
    Collect();
    for (int round = 0; round < 3; ++round) {
        Play(1);
        date -= hour;
        GoAway(60);
        EXPECT_NEAR(DoublingLeft(), 4 * hour - (Time::Real() - bought), 10) << "Set back, round " << round;
        Play(1);
        date += hour;
        GoAway(60);
        EXPECT_NEAR(DoublingLeft(), 4 * hour - (Time::Real() - bought), 10) << "Put right, round " << round;
    }

    // Nor in steps too small to tell from a clock's own corrections, which add up to an hour all the same.
    for (int step = 0; step < 8; ++step) {
        Play(1);
        date -= 50;
        GoAway(10);
    }
    Play(1);
    date += 400;
    GoAway(10);
    EXPECT_NEAR(DoublingLeft(), 4 * hour - (Time::Real() - bought), 10) << "Set back in small steps, and put right";

    Services::SetMode(Service::Web, ServiceMode::Fail);
    GoAway(60);
    Play(600);
    Services::SetMode(Service::Web, ServiceMode::Ok);
    GoAway(60);
    EXPECT_NEAR(DoublingLeft(), 4 * hour - (Time::Real() - bought), 10) << "Played offline";
}

// The clock set back 4 s at each return, too little each time to tell from a clock's own corrections, and then put
// right at once: what the steps add up to is a clock set back all the same, and the double coins bought run for the
// time that passed, no longer.
TEST_F(MoneyBox, DoubleCoinsGrowNoLongerByAClockSetBackInStepsTooSmallToTellThatAddUp) {
    StartAfter(hour);
    Collect();
    Play(1);
    TimeController::Instance().CreateTimer(TypeTimer::StrangeChest, 4 * hour);
    const double bought = Time::Real();
    constexpr int steps = 30;
    // Also when each return comes so soon after the last save that the clock is behind it.
    for (const double away : {10.0, 1.0}) {
        for (int step = 0; step < steps; ++step) {
            Play(1);
            date -= 4;
            GoAway(away);
        }
        EXPECT_NEAR(DoublingLeft(), 4 * hour - (Time::Real() - bought), 10)
            << "Set back in small steps, " << away << " s away";
        Play(1);
        date += 4 * steps;
        GoAway(away);
        EXPECT_NEAR(DoublingLeft(), 4 * hour - (Time::Real() - bought), 10) << "Put right, " << away << " s away";
    }
}

// The player stays away an hour each time the device's clock is set a day on, put right, and set a day back. The boot
// clock tells that an hour passed: the box pays that hour, doubled by the double coins that ran through it, as on a
// clock that is right.
TEST_F(MoneyBox, AnHourAwayOnAClockSetADayOnOrBackIsPaidAsAnHourWithItsDoubling) {
    StartAfter(hour);
    Collect();
    Play(1);
    TimeController::Instance().CreateTimer(TypeTimer::DoubleCoinsTimer, 6 * hour, {0});
    for (const double jump : {24 * hour, -24 * hour, -24 * hour}) {
        Play(1);
        date += jump;
        GoAway(hour);
        EXPECT_NEAR(Worked(), hour, 10) << jump;
        EXPECT_NEAR(InBox() / ((Income(0) + Income(1)) * Worked()), 2, 0.01) << jump;
        Collect();
    }
}

TEST_F(MoneyBox, DoubleCoinsBegunBeforeTheServerAnswersCountOnlyFromThen) {
    Services::SetMode(Service::Web, ServiceMode::Fail);
    StartAfter(hour);
    Await<StartCollectFailedPopup>()->PressYes();
    TimeController::Instance().CreateTimer(TypeTimer::DoubleCoinsTimer, 600, {static_cast<int>(TypeCoins::Default)});
    Services::SetMode(Service::Web, ServiceMode::Ok);
    ASSERT_TRUE(PlayUntil(SynchronizedTime::IsTimeSynced));
    EXPECT_NEAR(Worked(), hour, 6);
    EXPECT_EQ(InBox(), Income(0) * Worked() + Income(1) * hour) << "The player was away before the doubling began";
}

TEST_F(MoneyBox, IsMultipliedOnceByDiamondsOrByAVideo) {
    StartAfter(hour / 2);
    Ref<StartCollectPopup> popup = Await<StartCollectPopup>();
    const uint64_t diamonds = Wallet().Diamonds();
    double coins = InBox();
    popup->TakeX2ByDiamond();
    popup->TakeX2ByDiamond();
    EXPECT_EQ(Wallet().Diamonds(), diamonds - 10);
    EXPECT_EQ(Collect(), 3 * coins);

    Play(1);
    GoAway(hour / 2);
    popup = Await<StartCollectPopup>();
    coins = InBox();
    ASSERT_TRUE(PlayUntil([] { return FindActiveNode("WatchVideo") != nullptr; }));
    popup->TakeX2Coins();
    Play(7);
    EXPECT_FALSE(PlayerData::IsRewardShowing);
    EXPECT_NEAR(Collect(), 2 * coins, 0.1);
}

TEST_F(MoneyBox, PaysItsOwnCurrencyWhileTheSpaceMapShowsAnother) {
    constexpr int bugPlanet = 5;
    Start("late");
    PlayerData::DataPlanets().SetCurrentPlanet(bugPlanet);
    const double before = Wallet().Coins();
    Wallet().MoneyBox()->ClearMoneyBox();
    Wallet().MoneyBox()->AddCoins(700);
    CurrencyChangeController::HandleClosedPlanet();
    StartCollectPopup::EmptyIntoWallet(*Wallet().MoneyBox());
    CurrencyChangeController::HandleOpenedPlanet();
    EXPECT_EQ(Wallet().Coins(), before + 700);
}

} // namespace
