/*
 * Checks the player's balances through the resources wrapper: paying, adding, saving, and the
 * income per second. The fixture starts a new player before each test and records every announced
 * change as a signed amount, so a test can tell a silent change from an announced one. Coins,
 * money box and income follow the planet that is open, so tests change planets through TravelTo(),
 * which also tells the currency controller.
 */
#include "field/currency_change_controller.h"
#include "game_data/economy/balance.h"
#include "game_data/tables/planets_db.h"
#include "player_data/clock/time_controller.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "support/player_fixture.h"

namespace {

constexpr int bugsPlanet = 5;
constexpr double largest = std::numeric_limits<double>::max();

// A new player, who has 1000 coins and 5 diamonds.
class WalletTest : public PlayerFixture {
protected:
    WalletTest() {
        Start();
        // The listeners are added after Start(), so the list begins empty, whatever the start
        // itself gave. Payments are stored as negative numbers, which keeps their direction and
        // order in one list.
        Wallet().AddMoneyEvent.Add(&scope, [this](double count, TypeMoney) { announced.push_back(count); });
        Wallet().RemoveMoneyEvent.Add(&scope, [this](double count, TypeMoney) { announced.push_back(-count); });
    }

    // Asks PlayerData each time and keeps no reference, so tests can go on using it after
    // Restart().
    static PlayerResourcesDataWrapper& Wallet() { return PlayerData::DataResources(); }
    static PlayerStatisticData& Statistics() { return Document().StatisticData; }

    static void TravelTo(int idPlanet) {
        // After a restart the planet may already be in the save, so it is created only when
        // missing. The controller is told last, since the currency it shows depends on the current
        // planet.
        if (!PlayerData::DataPlanets().IsPlanetCreated(idPlanet))
            PlayerData::DataPlanets().CreatePlanet(idPlanet);
        PlayerData::DataPlanets().SetCurrentPlanet(idPlanet);
        CurrencyChangeController::HandleOpenedPlanet();
    }

    Scope scope;
    std::vector<double> announced;
};

TEST_F(WalletTest, PaysOnlyWhatTheBalanceCovers) {
    EXPECT_FALSE(Wallet().RemoveMoney(1001, TypeMoney::Coin));
    EXPECT_FALSE(Wallet().RemoveMoney(6, TypeMoney::Diamond));
    EXPECT_FALSE(Wallet().RemoveMoney(0, TypeMoney::Free));
    EXPECT_EQ(Statistics().GoldSpentDaily, 0);

    EXPECT_TRUE(Wallet().RemoveMoney(1000, TypeMoney::Coin));
    // With the last argument true, a price of 100 passes although only 5 diamonds are there. The
    // balance stops at 0, and the full price is announced, not the 5 that were taken.
    EXPECT_TRUE(Wallet().RemoveMoney(100, TypeMoney::Diamond, true, true));
    EXPECT_EQ(Wallet().Coins(), 0);
    EXPECT_EQ(Wallet().Diamonds(), 0u);
    EXPECT_EQ(announced, (std::vector<double>{-1000, -100}));
}

TEST_F(WalletTest, SilentCoinsCountInTheStatisticsButSilentDiamondsDoNot) {
    for (const TypeMoney money : {TypeMoney::Coin, TypeMoney::Diamond}) {
        Wallet().AddMoney(10, money, false);
        Wallet().RemoveMoney(3, money, false);
    }
    // 1000 + 10 - 3 = 1007 coins and 5 + 10 - 3 = 12 diamonds: silence affects the announcements
    // and the diamond statistics, never the balance.
    EXPECT_EQ(Wallet().Coins(), 1007);
    EXPECT_EQ(Wallet().Diamonds(), 12u);
    EXPECT_EQ(Statistics().EcGoldDaily, 10);
    EXPECT_EQ(Statistics().GoldSpentDaily, 3);
    EXPECT_EQ(Statistics().EcCrystalDaily + Statistics().CrystalsSpentDaily, 0);
    EXPECT_TRUE(announced.empty());
}

TEST_F(WalletTest, CoinsAreNeverNegativeNorInfinite) {
    // 1000 - 1030 is -30, and the balance becomes 30, its absolute value, not 0.
    Wallet().AddMoney(-1030, TypeMoney::Coin);
    EXPECT_EQ(Wallet().Coins(), 30);
    Wallet().AddMoney(largest, TypeMoney::Coin);
    // The first addition already gives the largest double, as 30 is lost in rounding. This one
    // would overflow to infinity and has to stay at that limit.
    Wallet().AddMoney(largest, TypeMoney::Coin);
    EXPECT_EQ(Wallet().Coins(), largest);
}

TEST_F(WalletTest, EachCurrencyKeepsItsOwnBalanceAcrossARestart) {
    TravelTo(bugsPlanet);
    Wallet().AddMoney(70, TypeMoney::Coin);
    // Goes to planet 0 while another is open, so home ends at 1000 + 5 = 1005 and the 70 coins
    // here are untouched.
    Wallet().AddCoinsToPlanet(5, 0);
    Wallet().MoneyBox()->AddCoins(8);
    Wallet().SpendForUpgrades(2.9, TypeMoney::Diamond);
    CurrencyChangeController::HandleClosedPlanet();
    PlayerData::Save();

    Restart();
    // The restart resumes on the home planet, so these are its own coins and its own empty money
    // box. Of the 2.9 diamonds spent, the whole part, 2, is kept.
    EXPECT_EQ(Wallet().Coins(), 1005);
    EXPECT_EQ(Wallet().MoneyBox()->GetCoinsInMoneyBox(), 0);
    EXPECT_EQ(Wallet().SpendedDiamondsForUpgrades(), 2u);
    TravelTo(bugsPlanet);
    EXPECT_EQ(Wallet().Coins(), 70);
    EXPECT_EQ(Wallet().MoneyBox()->GetCoinsInMoneyBox(), 8);
}

TEST_F(WalletTest, TheSafeFillsToItsBrimAndPaysAMultiple) {
    Wallet().AddDiamondsInSafe(150);
    EXPECT_FALSE(Wallet().IsDiamondSafeFull());
    Wallet().AddDiamondsInSafe(150);
    EXPECT_TRUE(Wallet().IsDiamondSafeFull());
    EXPECT_EQ(Wallet().DiamondsInSafe(), 700u);

    Wallet().GetDiamondFromSave();
    // The payout equals what DiamondsInSafe() showed: 5 + 700 = 705.
    EXPECT_EQ(Document().ResourcesData.Diamonds, 705u);
    EXPECT_EQ(Wallet().DiamondsInSafe(), 0u);
}

TEST_F(WalletTest, TakesOverASaveFromBeforeCurrencies) {
    PlayerResourcesData old;
    old.Money = 500;
    // A short list with an infinite entry: the takeover puts the old 500 in the first slot, cuts
    // infinity to the largest double, keeps the 3 and fills up to eight with zeros.
    old.SpecialMoney = {0, INFINITY, 3};
    old.MoneyBox.CoinsInMoneyBox = 40;
    PlayerResourcesDataWrapper(old).RefreshSaveMoney();

    EXPECT_EQ(old.SpecialMoney, (std::vector<double>{500, largest, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(old.Money, 0);
    ASSERT_EQ(old.MoneyBoxes.size(), 8u);
    EXPECT_EQ(old.MoneyBoxes.front()->CoinsInMoneyBox, 40);
    EXPECT_EQ(old.MoneyBoxes.back()->TypeCoins, TypeCoins::FantasyForest);
}

TEST_F(WalletTest, IncomeFollowsTheCreaturesAndTheBonusesOfTheCurrencyOnShow) {
    CoinsPerSecond& income = Wallet().CoinsPerSecond();
    const Ref<PlanetItemWrapper> home = PlayerData::DataPlanets().GetCurrentPlanet();
    for (int made = 0; made < 3; ++made)
        home->PlanetResourceData().AddNewCreature(std::make_shared<CreatureItem>(2, 0, MyVector3(), true, false));
    home->PlanetProgressData().CreatureIsAppeared(24);
    EXPECT_EQ(income[0], 0);

    // New creatures do not count until this is called. A timer's bonus needs no such call, as it
    // is applied when the income is read.
    income.CalculateCoinsPerSecond(false);
    const double base = std::ceil(3 * Balance::GetCreatureIncome(0, 2) + 1.1 * Balance::GetCreatureIncome(0, 24));
    EXPECT_DOUBLE_EQ(income, base);

    TimeController::Instance().CreateTimer(TypeTimer::DoubleCoinsTimer, 60, {0});
    EXPECT_DOUBLE_EQ(income, 2 * base);
    EXPECT_DOUBLE_EQ(income.GetCoinsPerSecondInPlanetWithoutBonus(0), base);
    // A timer that has run out stays listed until its owner removes it, and doubles nothing.
    Play(61);
    ASSERT_TRUE(TimeController::Instance().GetTimer(TypeTimer::DoubleCoinsTimer)->IsDone());
    EXPECT_DOUBLE_EQ(income, base);

    TravelTo(bugsPlanet);
    // Read as a number, the income is that of the open planet, which has no creatures yet; by
    // index, home's is still there.
    EXPECT_EQ(static_cast<double>(income), 0);
    EXPECT_DOUBLE_EQ(income[0], base);
}

} // namespace
