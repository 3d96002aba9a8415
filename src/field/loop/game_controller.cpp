/*
 * Starts the game on the field, joins its parts through events, and on each clock tick pays income
 * and times the capsules. Init builds the logic objects that Start relies on. Start shows region 0
 * and goes on to StartGame, at once or after a refund, and StartGame wires the events and
 * calculates income before it lets the clock drive Tick. Requests for creatures, boxes and regions
 * are passed on to the item logic and the region logic.
 */
#include "field/loop/game_controller.h"

#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "experiments/new_year/drops/special_currency_controller.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "experiments/sinks/new_currency_sinks_helper.h"
#include "field/boxes/creature_pack_box_controller.h"
#include "field/boxes/store_boxes_controller.h"
#include "field/capsules/capsule_controller.h"
#include "field/capsules/capsule_spawn_controller.h"
#include "field/capsules/indicator_progress.h"
#include "field/creatures/cat.h"
#include "field/creatures/cat_controller.h"
#include "field/currency_change_controller.h"
#include "field/geometry/cats_life_zone.h"
#include "field/income/absence.h"
#include "field/income/money_box_check.h"
#include "field/items/create_game_items_logic.h"
#include "field/regions/change_region_logic.h"
#include "game_data/tables/buying_coins_data_base.h"
#include "player_data/clock/time_controller.h"
#include "player_data/cloud/give_back_lost_money_manager.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/purchasing/store_logic.h"
#include "store/purchasing/store_messages.h"
#include "tutorial/comics/comics_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/discovery/new_age_popup.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/main_screen/region_buttons_controller.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/music_and_sound_settings.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(GameController);

namespace {

constexpr float secondsBetweenPayments = 1;
constexpr double secondsBetweenSessions = 60;
constexpr int diamondsForNewRegion = 5;
// How many times as fast capsules come under the boost.
constexpr float capsuleBoost = 2;
constexpr float capsuleBoostOfRemoteBalance = 5;

PlanetItemWrapper& CurrentPlanet() {
    return *PlayerData::DataPlanets().GetCurrentPlanet();
}

// A capsule time of 10 seconds becomes 5 under the boost, or 2 if the remote balance is active
// too. Without the boost the remote balance changes nothing here.
float BoostedCapsuleTime() {
    const float time = CapsuleSpawnController::CapsuleTime();
    if (!NewCurrencySinksHelper::IsCapsuleProgressBoostActive())
        return time;
    return time / (RemoteUpgradeBalanceHelper::IsExperimentActive() ? capsuleBoostOfRemoteBalance : capsuleBoost);
}

// Uses the same interpolated clock as RestartCapsuleTimer. Reading one clock and storing another
// would skew the difference.
double SecondsSinceLastCapsule() {
    return TimeController::Instance().GetCurrentInterpolatedTime() -
           CurrentPlanet().PlanetProgressData().LastIssuedBubbleFirstWorldTime();
}

void RestartCapsuleTimer() {
    const double now = TimeController::Instance().GetCurrentInterpolatedTime();
    CurrentPlanet().PlanetProgressData().SetLastIssuedBubbleFirstWorldTime(now);
}

void MarkFullRegions() {
    GuiController::Instance()->MainGameWindow().GetRegionButtonsController().CheckFullOfRegion();
}

// Runs when a change of region has finished. The region must not be marked as shown before that,
// or the player would get neither the diamonds nor the popup.
void WelcomeToNewRegion() {
    const int idRegion = CurrentPlanet().GetIdCurrentRegion();
    PlanetProgressDataWrapper& progress = CurrentPlanet().PlanetProgressData();
    if (progress.IsRegionShowed(idRegion))
        return;
    PlayerData::DataResources().AddMoney(diamondsForNewRegion, TypeMoney::Diamond);
    // The safe is credited with five diamonds on top of the five paid into the wallet.
    PlayerData::DataResources().AddDiamondsInSafe(diamondsForNewRegion);
    PopupSystem::Instance().OpenPopup<NewAgePopup>()->SetAgeInfo(idRegion);
}

void RecalculateIncome() {
    PlayerData::DataResources().CoinsPerSecond().CalculateCoinsPerSecond(true);
}

// Each spending goes into two totals, and whatever is not coins is counted as diamonds.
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

// The constructor and destructor are defined here, where the types held by the unique pointers are
// complete, as destroying them requires.
GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::Fields(Binder& b) {
    b("catController", catController)("capsuleController", capsuleController);
    b("capsuleSpawnController", capsuleSpawnController)("storeBoxController", storeBoxController);
    b("creaturePackBoxController", creaturePackBoxController)("specialCurrencyController", specialCurrencyController);
}

void GameController::Init() {
    SoundController::SetVolume(MusicAndSoundSettings::SoundVolume());
    createGameItemsLogic = std::make_unique<CreateGameItemsLogic>(catController, capsuleController, storeBoxController,
                                                                  creaturePackBoxController);
    // The region logic receives a plain pointer to the item logic, which therefore has to be made
    // first and must not be replaced while the region logic uses it.
    changeRegionLogic = std::make_unique<ChangeRegionLogic>(
        catController, capsuleController, storeBoxController, createGameItemsLogic.get(), creaturePackBoxController,
        Callback<>(this, [this] { ChangeRegionFinishedEvent.Raise(); }));
    capsuleSpawnController->SetCreateGameItemsLogic(createGameItemsLogic.get());
    moneyBox = std::make_unique<MoneyBoxCheck>(Callback<bool>(this, &GameController::SetPauseGame));
    // Set after the region logic exists, because whoever finds an instance may ask
    // IsChangingRegion, which uses that logic without a check.
    instance = this;
    BuyingCoinsDataBase::Current();
}

void GameController::Start() {
    PlayerData::DataAchievement().RefreshAchievementsForOldPlayers();
    PlayerData::DataResources().RemoveMoneyEvent.Add(this, CountSpending);
    changeRegionLogic->SetActiveRegion(0, true);
    GuiController::Instance()->OnCloseSpaceScreenEvent.Add(moneyBox.get(), &MoneyBoxCheck::Check);
    if (PlayerData::DataResources().AreResourcesRestored())
        return StartGame();
    // StartGame waits for the refund, so that no income is paid while resources are still being
    // restored. The manager is kept in a member so that it outlives this method.
    refund = std::make_unique<GiveBackLostMoneyManager>(Callback<>(this, &GameController::StartGame));
    refund->Restore();
}

void GameController::StartGame() {
    WireField();
    // The listener wired above reacts only to new creatures, so the first calculation has to be
    // asked for.
    RecalculateIncome();
    StoreController::Instance().BuyCompliteEvent.Add(this, ShowPurchase);
    WireInterface();
    PlayerData::DataPlanets().OnPlanetChanged.Add(this, CurrencyChangeController::HandleOpenedPlanet);
    // Called once by hand, since the event tells only of later changes and the planet already open
    // needs the same handling.
    CurrencyChangeController::HandleOpenedPlanet();

    ITimeController& clock = TimeController::Instance();
    // Older versions timed the capsules with one of these.
    if (const auto leftover = clock.GetTimer(TypeTimer::CreateCapsuleTimer))
        clock.DestroyTimer(leftover);
    PlayerData::DataStatistic().CompliteLastSession();
    // GameContinue checks the session and then the money box. While the tutorial holds back the
    // normal game, the session alone is checked.
    if (TutorialController::Instance()->CanStartNormalGame())
        GameContinue();
    else
        CheckNewSession();
    // Not before now: there is no income to settle an absence with until it has been calculated.
    SynchronizedTime::OnSynchronized.Add(this, &GameController::GameContinue);
    // Joined after income has been calculated, so the first payment has rates to work with.
    clock.OnUpdateEvent.Add(this, &GameController::Tick);
    MarkFullRegions();
    PlayerData::Save(true);
    ComicsController::Instance()->ShowComicsPage(ComicsController::introPage);
}

void GameController::WireField() {
    catController->Init();
    catController->CreatedNewCatEvent.Add(this, RecalculateIncome);
    // The items report only what was opened, and the item logic turns it into a creature. Boxes
    // send their index, while a capsule also sends its planet and position, in case its record is
    // gone.
    CreateGameItemsLogic* const items = createGameItemsLogic.get();
    capsuleController->Init();
    capsuleController->CapsuleOpenedEvent.Add(items, &CreateGameItemsLogic::CreateCatFromCapsule);
    specialCurrencyController->Init();
    storeBoxController->Init();
    storeBoxController->StoreBoxOpenedEvent.Add(items, &CreateGameItemsLogic::CreateCatFromStoreBox);
    creaturePackBoxController->BoxOpenedEvent.Add(items, &CreateGameItemsLogic::CreateCatFromCreaturePackBox);
}

void GameController::WireInterface() {
    GuiController& gui = *GuiController::Instance();
    // The interface drives the start and the end of a change. The region logic reports its own
    // finish through the callback given in Init, which raises the event that WelcomeToNewRegion
    // listens to.
    gui.StartChangeRegionEvent.Add(changeRegionLogic.get(), &ChangeRegionLogic::StartChangeRegionHandler);
    gui.EndChangeRegionEvent.Add(changeRegionLogic.get(), &ChangeRegionLogic::CompliteProcessOfChangingRegion);
    gui.EndChangeRegionEvent.Add(this, MarkFullRegions);
    gui.OnOpenSpaceScreenEvent.Add(this, CurrencyChangeController::HandleClosedPlanet);
    CatController::CatsMergedEvent.Add(this, MarkFullRegions);
    ChangeRegionFinishedEvent.Add(this, WelcomeToNewRegion);
}

void GameController::GameContinue() {
    // A synchronisation that arrives during a pause is dropped, not put off. The money box is next
    // checked at a later synchronisation or when the space screen closes.
    if (isGamePaused)
        return;
    CheckNewSession();
    moneyBox->Check();
}

void GameController::CheckNewSession() {
    // An absence cannot be measured without synchronised time, so the check puts itself off until
    // there is one.
    if (!SynchronizedTime::IsTimeSynced())
        return SynchronizedTime::OnSynchronized.Once(this, &GameController::CheckNewSession);
    // An absence of 60 seconds continues the session, one of 61 may begin a new one. The claim is
    // asked for last, so a short absence does not use it up.
    if (Absence::SecondsBeforeLastSync() > secondsBetweenSessions && SynchronizedTime::ClaimNewSession())
        PlayerData::DataStatistic().NewSession();
}

void GameController::Tick() {
    // A pause holds back payments for good, but not the capsules' time, which is measured from a
    // saved moment and caught up on the next tick.
    if (isGamePaused)
        return;
    PayIncome();
    RunCapsuleTimer();
    capsuleSpawnController->CheckBubblesInRegions();
}

// However long a frame is, it pays once.
void GameController::PayIncome() {
    addCoinsPerSecondTime -= Time::Delta();
    if (addCoinsPerSecondTime > 0)
        return;
    // Set back to a full second, and the overshoot is dropped: with frames of 0.4 seconds a
    // payment falls on every third frame, 1.2 seconds apart.
    addCoinsPerSecondTime = secondsBetweenPayments;
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    // Every planet earns, not just the one on screen. The sum is one second's income, which fits
    // the interval of 1, so a different interval would need the amount scaled to match.
    for (int index = 0; index < PlayerData::DataPlanets().GetNumberOfPlanets(); ++index)
        wallet.AddCoinsToPlanet(wallet.CoinsPerSecond()[index], index);
}

void GameController::RunCapsuleTimer() {
    const Ref<IndicatorProgress> indicator = GuiController::Instance()->MainGameWindow().GetCapsuleProgress();
    const bool hasRoom = createGameItemsLogic->CanCreateCapsule();
    indicator->SetFullImage(!hasRoom);
    // Zero means that no moment has been saved yet. Without a start here the whole clock reading
    // would pass for time missed.
    if (CurrentPlanet().PlanetProgressData().LastIssuedBubbleFirstWorldTime() == 0)
        RestartCapsuleTimer();

    const float capsuleTime = BoostedCapsuleTime();
    const double elapsed = SecondsSinceLastCapsule();
    // With a capsule time of 10 seconds, 19 seconds still make one capsule below, while 21 are
    // handed over as an absence. This comes before the question of room and skips the restart
    // below.
    if (elapsed > 2 * capsuleTime)
        return CreateMissedCapsules();
    // At 5 of 10 seconds the bar is half full. Without room it stays full, whatever the time.
    indicator->SetFillAmmount(hasRoom ? static_cast<float>(elapsed / capsuleTime) : 1, capsuleTime);
    // The timer is not restarted here, so a capsule that fell due while the region was full comes
    // on the first tick with room, as long as two intervals have not passed.
    if (!hasRoom)
        return;
    MarkFullRegions();
    if (elapsed > capsuleTime) {
        CreateNewCapsule();
        // Counts from now and not from when the capsule was due: at 13 of 10 seconds one capsule
        // comes and the extra 3 are dropped.
        RestartCapsuleTimer();
    }
}

bool GameController::IsChangingRegion() const {
    return changeRegionLogic->IsChangingRegion();
}

void GameController::ForceSetRegion(int idRegion) {
    changeRegionLogic->ForceChange(idRegion);
}

void GameController::CatBoughtHandler(int idNewCat, bool premium) {
    // Once boxes are available the creature waits in one until it is opened. Before that it
    // appears at once, at a random spot.
    if (PlayerData::IsStoreBoxAvailable)
        CreateStoreBox(idNewCat, premium);
    else
        CreateCat(idNewCat, Vec3(CatsLifeZone::GetRandomVector2(), 0), true, false);
    PlayerData::DataAchievement().ComplitePurchasingCreature();
}

void GameController::CreateCat(int idNewCat, Vec3 position, bool willShowLight, bool isLightChest, int planetId) {
    // The true is isFromBox, which has the creature shown even during a change of region.
    // CreateAndGetCat passes it too, so that it has a creature to return.
    createGameItemsLogic->CreateCat(idNewCat, position, willShowLight, true, isLightChest, planetId);
}

Ref<Cat> GameController::CreateAndGetCat(int idNewCat, Vec3 position, bool willShowLight, int planetId) {
    return createGameItemsLogic->CreateCat(idNewCat, position, willShowLight, true, false, planetId);
}

void GameController::RefreshCats() {
    // The field is cleared before the same region is set up again. The other order would clear
    // away what had just been shown.
    catController->DeactivateAllCats();
    changeRegionLogic->SetActiveRegion(CurrentPlanet().GetIdCurrentRegion(), false);
}

void GameController::StartShowLightings() {
    catController->StartLightingActiveCats();
}

void GameController::CreateStoreBox(int idCreatureInBox, bool premium) {
    createGameItemsLogic->CreateStoreBox(idCreatureInBox, premium);
}

void GameController::CreateCreaturePackBox(int idCreatureInBox) {
    createGameItemsLogic->CreateCreaturePackBox(idCreatureInBox);
}

void GameController::CreateNewCapsule() {
    createGameItemsLogic->CreateNewCapsule();
}

void GameController::CreateMissedCapsules() {
    // The time is measured anew, so a caller other than the capsule timer needs to know nothing
    // about it.
    capsuleSpawnController->CreateMissedCapsules(SecondsSinceLastCapsule());
}

void GameController::RefreshBubbleIndicator(int planetIndex, int regionIndex) {
    capsuleSpawnController->RefreshIndicator(planetIndex, regionIndex);
}
