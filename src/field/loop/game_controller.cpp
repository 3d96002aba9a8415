#include "field/loop/game_controller.h"

#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "field/currency_change_controller.h"
#include "field/income/absence.h"
#include "field/income/money_box_check.h"
#include "game_data/tables/buying_coins_data_base.h"
#include "player_data/clock/time_controller.h"
#include "player_data/cloud/give_back_lost_money_manager.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "ui/sound/music_and_sound_settings.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(GameController);

namespace {

constexpr float secondsBetweenPayments = 1;
constexpr double secondsBetweenSessions = 60;

void RecalculateIncome() {
    PlayerData::DataResources().CoinsPerSecond().CalculateCoinsPerSecond(true);
}

void CountSpending(double amount, TypeMoney typeMoney) {
    PlayerStatisticDataWrapper& statistics = PlayerData::DataStatistic();
    if (typeMoney == TypeMoney::Coin) {
        statistics.SetSpendedCoins(statistics.SpendedCoins() + amount);
        statistics.SetSpentCoinsForAllGame(statistics.SpentCoinsForAllGame() + amount);
    } else {
        statistics.SetSpendedDiamond(statistics.SpendedDiamond() + amount);
        statistics.SetSpentDiamondForAllGame(statistics.SpentDiamondForAllGame() + amount);
    }
}

} // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::Fields(Binder&) {}

void GameController::Init() {
    SoundController::SetVolume(MusicAndSoundSettings::SoundVolume());
    moneyBox = std::make_unique<MoneyBoxCheck>(Callback<bool>(this, &GameController::SetPauseGame));
    // TODO(store): MegaTapController::LoadTimer and StrangeChestController::LoadTimer.
    instance = this;
    BuyingCoinsDataBase::Current();
}

void GameController::Start() {
    PlayerData::DataAchievement().RefreshAchievementsForOldPlayers();
    PlayerData::DataResources().RemoveMoneyEvent.Add(this, CountSpending);
    if (PlayerData::DataResources().AreResourcesRestored())
        return StartGame();
    refund = std::make_unique<GiveBackLostMoneyManager>(Callback<>(this, &GameController::StartGame));
    refund->Restore();
}

void GameController::StartGame() {
    // TODO(field): wire the creatures, capsules, boxes and regions, and the interface's events.
    RecalculateIncome();
    PlayerData::DataPlanets().OnPlanetChanged.Add(this, CurrencyChangeController::HandleOpenedPlanet);
    CurrencyChangeController::HandleOpenedPlanet();

    ITimeController& clock = TimeController::Instance();
    // Older versions timed the capsules with one of these.
    if (const auto leftover = clock.GetTimer(TypeTimer::CreateCapsuleTimer))
        clock.DestroyTimer(leftover);
    PlayerData::DataStatistic().CompliteLastSession();
    // TODO(tutorial): only CheckNewSession unless TutorialController::CanStartNormalGame.
    GameContinue();
    // Not before now: there is no income to settle an absence with until it has been calculated.
    SynchronizedTime::OnSynchronized.Add(this, &GameController::GameContinue);
    clock.OnUpdateEvent.Add(this, &GameController::Tick);
    PlayerData::Save(true);
    // TODO(tutorial): ComicsController::ShowComicsPage(0).
}

void GameController::GameContinue() {
    if (isGamePaused)
        return;
    CheckNewSession();
    moneyBox->Check();
}

void GameController::CheckNewSession() {
    if (!SynchronizedTime::IsTimeSynced())
        return SynchronizedTime::OnSynchronized.Once(this, &GameController::CheckNewSession);
    if (Absence::SecondsBeforeLastSync() > secondsBetweenSessions && SynchronizedTime::ClaimNewSession())
        PlayerData::DataStatistic().NewSession();
}

void GameController::Tick() {
    if (isGamePaused)
        return;
    PayIncome();
}

// However long a frame is, it pays once.
void GameController::PayIncome() {
    addCoinsPerSecondTime -= Time::Delta();
    if (addCoinsPerSecondTime > 0)
        return;
    addCoinsPerSecondTime = secondsBetweenPayments;
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    for (int index = 0; index < PlayerData::DataPlanets().GetNumberOfPlanets(); ++index)
        wallet.AddCoinsToPlanet(wallet.CoinsPerSecond()[index], index);
}
