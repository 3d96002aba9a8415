/*
 * Init makes this controller the shared instance, builds the menu helper, subscribes to planet,
 * region, popup and back-press events, and spawns the space map; the handlers then keep the
 * window, top bar, blockers and menu in step. The number of active popups steers much of it: at
 * zero the glare resumes, the top bar returns to its field or map state and the blockers are
 * lifted. A chosen region passes through the background's transition before it is stored. Init has
 * to run before calls that need the menu helper or the map.
 */
#include "ui/main_screen/gui_controller.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/loop/game_controller.h"
#include "field/money_panel/diamond_effects.h"
#include "field/planet_level/merge_scale_controller.h"
#include "field/regions/back_ground_changer_script.h"
#include "game_data/bundles/resources_manager.h"
#include "game_data/upgrade_shop/upgrade_shop_popup.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "space/map/space_map.h"
#include "space/missions/mission_popup.h"
#include "store/ads/player_video_ads_data_wrapper.h"
#include "store/creature_store/creature_store_popup.h"
#include "tutorial/comics/comics_controller.h"
#include "ui/dialogs/quit_popup.h"
#include "ui/discovery/new_creature_is_opened_popup.h"
#include "ui/main_screen/interstitial_break.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/main_screen/top_panel_info.h"
#include "ui/main_screen/users_path_main_menu_buttons.h"
#include "ui/popups/back_press_handler.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(GuiController);

namespace {

constexpr float regionChangeTime = 0.5f;
constexpr float spaceMapDelay = 0.25f;

// In the classic economy, these two discoveries on the home planet bring a player's first interstitials.
constexpr int firstInterstitialCreature = 3;
constexpr int secondInterstitialCreature = 5;

// Looked up on each call, because the current planet can change. There must be one, since the
// result is dereferenced.
PlanetItemWrapper& CurrentPlanet() {
    return *PlayerData::DataPlanets().GetCurrentPlanet();
}

bool IsAnyPopupActive() {
    return PopupSystem::Instance().GetAmountActivePopups() > 0;
}

} // namespace

// The constructor and destructor are defined here because the header only declares
// UsersPathMainMenuButtons, and its unique_ptr needs the complete type to destroy it.
GuiController::GuiController() = default;
GuiController::~GuiController() = default;

void GuiController::Fields(Binder& b) {
    b("mainGameWindow", mainGameWindow)("mainMenuButtonsController", mainMenuButtonsController);
    b("topPanel", topPanel)("diamondGlareAnimation", diamondGlareAnimation);
    b("blockPanelOfMainCanvas", blockPanelOfMainCanvas)("blockPanelOfTopbarCanvas", blockPanelOfTopbarCanvas);
    b("blockOfTopMainButton", blockOfTopMainButton)("mainCanvas", mainCanvas)("mainMenuCanvas", mainMenuCanvas);
    b("mainGameObjects", mainGameObjects)("BGCanvas", BGCanvas)("backGroundChangerScript", backGroundChangerScript);
    b("spaceMapPrefab", spaceMapPrefab);
}

void GuiController::OnCreate() {
    // Init may already have been called from outside, and a second controller doesn't take over
    // while one is registered.
    if (!instance)
        Init();
}

void GuiController::Init() {
    if (instance == this)
        return;
    instance = this;
    isExp = RemoteUpgradeBalanceHelper::IsExperimentActive();
    // Built before the subscriptions below, as the space map handlers and the static refresh use
    // it without a check.
    usersPathMainMenuButtons =
        std::make_unique<UsersPathMainMenuButtons>(mainMenuButtonsController->GetMainMenuButtons());
    SetBlockOfMainCanvas(false, true);
    mainGameWindow->Init();

    FollowCurrentPlanet();
    PlayerData::DataPlanets().OnPlanetChanged.Add(this, &GuiController::FollowCurrentPlanet);
    mainGameWindow->ChooseRegionSuccessEvent.Add(this, &GuiController::StartChangeRegion);
    PopupSystem::Instance().OnAmountActivePopupsChangingEvent.Add(this, &GuiController::OnPopupCountChanged);
    BackPressHandler::BackPressEvent.Add(this, &GuiController::OnBackPress);

    InitBackground();
    InitSpaceMap();
}

void GuiController::OnStart() {
    GameController::Instance()->ChangeRegionFinishedEvent.Add(this, [this] { usersPathMainMenuButtons->Refresh(); });
    usersPathMainMenuButtons->Refresh();
    StartRoutine(CreatureStorePopup::PrepareRows());
}

void GuiController::InitBackground() {
    backGroundChangerScript->Init();
    const auto showFirstRegion = [this] { backGroundChangerScript->StartChangeRegion(0, false, regionChangeTime); };
    // While planet resources are loading, the first region waits for the loaded event, and for one
    // occurrence only, so later loads don't send the player back to region 0.
    if (ResourcesManager::IsSomethingLoading())
        ResourcesManager::PlanetResourcesLoadedEvent.Once(this, showFirstRegion);
    else
        showFirstRegion();
}

void GuiController::Refresh(bool withRefreshingRegion) {
    if (withRefreshingRegion) {
        // The stored region goes to both the background and the field, so the two can't end up
        // showing different ones. Nothing is written to the planet's data here.
        backGroundChangerScript->StartChangeRegion(CurrentPlanet().GetIdCurrentRegion(), false, regionChangeTime);
        GameController::Instance()->ForceSetRegion(CurrentPlanet().GetIdCurrentRegion());
        mainGameWindow->RefreshRegionButtons();
    } else {
        usersPathMainMenuButtons->Refresh();
    }
    MergeScaleController::Refresh();
}

// The return type is looked up outside the class and so needs no `::` here, unlike in the header,
// where the method's own name hides it.
MainGameWindow& GuiController::MainGameWindow() const {
    return *mainGameWindow;
}

MainMenuButtonsController& GuiController::MainMenuButtonsController() const {
    return *mainMenuButtonsController;
}

TopPanelInfo& GuiController::GetTopPanel() const {
    return *topPanel;
}

Ref<UsersPathMainMenuButtons> GuiController::GetUsersPathMainMenuButtons() const {
    if (!usersPathMainMenuButtons)
        Log::Error("mainMenuButtonsController is null!!");
    // The caller gets a reference that doesn't own the helper; it stays with this controller.
    return usersPathMainMenuButtons.get();
}

void GuiController::SetBlockOfMainCanvas(bool value, bool canClickGameObjects) {
    isBlock = value;
    // With (true, true) the top bar and main buttons are blocked while this panel stays off,
    // leaving the field open to touches. With (true, false) everything is blocked, and with false
    // the second argument makes no difference.
    blockPanelOfMainCanvas->SetActive(value && !canClickGameObjects);
    blockPanelOfTopbarCanvas->SetActive(value);
    for (const Ref<Node>& blocker : blockOfTopMainButton)
        blocker->SetActive(value);
}

void GuiController::SetEnableMainCanvases(bool value) {
    mainCanvas->SetActive(value);
    BGCanvas->SetEnabled(value);
    mainGameObjects->SetActive(value);
    mainMenuCanvas->SetActive(value);
}

void GuiController::SetActiveTopBar(bool value) {
    topPanel->SetActive(value);
}

void GuiController::FollowCurrentPlanet() {
    Event<int>& opened = CurrentPlanet().PlanetProgressData().OpenedNewCreatureEvent;
    // Coming back to a planet that was followed before would otherwise add a second subscription,
    // and each discovery there would be handled twice.
    opened.Remove(this);
    opened.Add(this, &GuiController::OnNewCreature);
}

void GuiController::OnNewCreature(int idCreature) {
    PlayerData::DataResources().CoinsPerSecond().CalculateCoinsPerSecond(true);
    // Creature 0 gets no popup of its own, though the income is still recalculated and the region
    // buttons are still refreshed.
    if (idCreature != 0)
        PopupSystem::Instance().OpenPopup<NewCreatureIsOpenedPopup>()->SetData(idCreature);
    const bool bringsInterstitial = idCreature == firstInterstitialCreature || idCreature == secondInterstitialCreature;
    // This follows the opening of the popup, because the next change in the popup count is the one
    // skipped. Registered earlier, it could use that up on the opening instead of the closing.
    if (bringsInterstitial && !isExp && PlayerData::DataPlanets().GetIdCurrentPlanet() == 0)
        ShowInterstitialAfterPopups(idCreature);
    mainGameWindow->RefreshRegionButtons();
}

// The discovery is left to be enjoyed: its own popup's closing does not count, only a later one that clears the screen.
void GuiController::ShowInterstitialAfterPopups(int idCreature) {
    PopupSystem::Instance().OnAmountActivePopupsChangingEvent.Once(
        this, [this, idCreature] { ShowInterstitialOnClearScreen(idCreature); });
}

void GuiController::ShowInterstitialOnClearScreen(int idCreature) {
    // A one-time subscription is spent by any change, so it is renewed while popups remain. For
    // example, after the discovery closes, opening a shop makes the count 1 and renews it; closing
    // the shop makes it 0 and the break is taken.
    PopupSystem::Instance().OnAmountActivePopupsChangingEvent.Once(this, [this, idCreature] {
        if (IsAnyPopupActive())
            return ShowInterstitialOnClearScreen(idCreature);
        InterstitialBreak::Take();
        // Only the second of the two discoveries sets this flag; the first takes its break without
        // it.
        if (idCreature == secondInterstitialCreature)
            PlayerData::DataVideoAds().SetSeenInterstitialNormaly(true);
    });
}

void GuiController::StartChangeRegion(int idRegion) {
    CurrentPlanet().StartRegionChanging();
    const auto arrive = [this, idRegion] {
        // Until the background has finished, the planet's data still names the old region. The new
        // id is stored before the event is raised, so listeners to the end of the change read the
        // new one.
        CurrentPlanet().SetIdCurrentRegion(idRegion);
        EndChangeRegionEvent.Raise();
    };
    // Subscribed before the transition starts, so its end can't be missed however soon it comes.
    backGroundChangerScript->BackGroundChangedEvent.Once(this, arrive);
    backGroundChangerScript->StartChangeRegion(idRegion, true, regionChangeTime);
    StartChangeRegionEvent.Raise(idRegion);
}

void GuiController::InitSpaceMap() {
    // The map is spawned once and kept; opening and closing only show and hide it, while its
    // events are passed on through this controller's own.
    spaceMap = spaceMapPrefab.Spawn<SpaceMap>();
    spaceMap->Init();
    spaceMap->OnOpenEvent.Add(this, [this] { OnOpenSpaceScreenEvent.Raise(); });
    spaceMap->OnCloseEvent.Add(this, &GuiController::OnSpaceMapClosed);
}

void GuiController::OpenSpaceScreen(bool unloadPlanet) {
    // Unscaled, so the map still opens after a quarter of a second when game time is slowed or
    // paused.
    Tween::Call(this, spaceMapDelay, [this, unloadPlanet] { ShowSpaceMap(unloadPlanet); }).Unscaled();
}

void GuiController::ShowSpaceMap(bool unloadPlanet) {
    // Marked before the menu is refreshed, so that the refresh already finds the map seen.
    PlayerData::DataProgress().SetSeenSpaceMap();
    usersPathMainMenuButtons->Refresh();
    spaceMap->Show(unloadPlanet);
    topPanel->SetAsMain(true, true);
    topPanel->SetVisibleSettingsButton(true);
    EnableSpaceCanvas();
    MergeScaleController::Refresh();
    // The comics controller is optional here; without one the map simply opens with no page.
    if (const Ref<ComicsController> comics = ComicsController::Instance()) {
        comics->ShowComicsPage(ComicsController::spacePage);
        comics->UpdateComicsCanvas();
    }
}

void GuiController::OnSpaceMapClosed() {
    OnCloseSpaceScreenEvent.Raise();
    DisableSpaceCanvas();
    topPanel->SetAsMain(false, false);
    topPanel->SetVisibleSettingsButton(false);
}

bool GuiController::IsSpaceMapClosed() const {
    // Popup changes are subscribed to in Init before the map is spawned, so a map that doesn't
    // exist yet has to count as closed.
    return !spaceMap || spaceMap->IsClosed();
}

void GuiController::EnableSpaceCanvas() {
    spaceMap->EnableSpaceCanvas();
}

void GuiController::DisableSpaceCanvas() {
    spaceMap->DisableSpaceCanvas();
}

void GuiController::OpenMissionPopup() {
    // The map's canvas is switched off on the popup's opened event rather than at the call, so it
    // stays in place until then.
    PopupSystem::Instance().OpenPopup<MissionPopup>()->OpenedEvent.Add(this, &GuiController::DisableSpaceCanvas);
}

void GuiController::OpenCalendarPopup() {
    spaceMap->OpenEventsCalendar();
}

void GuiController::RefreshMenu() {
    // Static and checked here, so callers needn't know whether the main screen exists.
    if (instance)
        instance->usersPathMainMenuButtons->Refresh();
}

void GuiController::OpenUpgradesStorePopup() {
    topPanel->SetAsMain(true, false);
    PopupSystem::Instance().OpenPopup<UpgradeShopPopup>()->OpenedEvent.Add(this, InterstitialBreak::TakeIfDue);
    PlayerStatisticDataWrapper& statistic = PlayerData::DataStatistic();
    // Counted before the refresh below, so the menu is redrawn with the new number already stored.
    statistic.SetCountOpenedUpgradeShop(statistic.CountOpenedUpgradeShop() + 1);
    usersPathMainMenuButtons->Refresh();
}

void GuiController::OnPopupCountChanged() {
    if (IsAnyPopupActive()) {
        diamondGlareAnimation->StopGlaring();
        return;
    }
    diamondGlareAnimation->StartGlaring();
    // The last popup to close resets the top bar to suit what lies beneath: (true, true) over the
    // map, as when it was opened, and (false, false) over the field. This also undoes the state
    // set for the upgrade shop.
    const bool onSpaceMap = !IsSpaceMapClosed();
    topPanel->SetAsMain(onSpaceMap, onSpaceMap);
    SetBlockOfMainCanvas(false, true);
}

void GuiController::OnBackPress() {
    // With a popup open, the press is ignored here; otherwise it asks before quitting, and only a
    // yes ends the game.
    if (!IsAnyPopupActive())
        PopupSystem::Instance().OpenPopup<QuitPopup>()->YesEvent.Add(this, &Engine::Quit);
}
