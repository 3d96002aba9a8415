#pragma once

#include "engine/core/event.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"

class BackGroundChangerScript;
class DiamondPanelGlare;
class MainGameWindow;
class MainMenuButtonsController;
class SpaceMap;
class TopPanelInfo;
class UsersPathMainMenuButtons;

// The main screen's interface as a whole: its canvases and input blockers, the screen's side of a change of region,
// and the way to the space map.
class GuiController : public Component {
public:
    GuiController();
    ~GuiController() override;
    void Fields(Binder& b) override;

    // Null before Init, and once the main screen is gone. A second Init does nothing.
    static Ref<GuiController> Instance() { return instance; }
    void Init();

    // Redraws the menu and the level bar; or, with the region, puts the current one on show at once.
    void Refresh(bool withRefreshingRegion);
    // Only the menu's buttons and badges. Does nothing without a main screen.
    static void RefreshMenu();

    ::MainGameWindow& MainGameWindow() const;
    ::MainMenuButtonsController& MainMenuButtonsController() const;
    TopPanelInfo& GetTopPanel() const;
    // Null, and an error in the log, before Init.
    Ref<UsersPathMainMenuButtons> GetUsersPathMainMenuButtons() const;

    // Stops touches on the interface and, unless `canClickGameObjects`, on the field. The last popup to close lifts it.
    void SetBlockOfMainCanvas(bool value, bool canClickGameObjects);
    bool GetIsBlock() const { return isBlock; }

    // Shows or hides the planet: its background, its field and all of the interface but the top bar.
    void SetEnableMainCanvases(bool value);
    void SetActiveTopBar(bool value);

    // A region's id as the change begins; and the end of the background's transition, with the new region stored.
    Event<int> StartChangeRegionEvent;
    Event<> EndChangeRegionEvent;

    // The space map. It opens a moment after the call.
    void OpenSpaceScreen(bool unloadPlanet);
    bool IsSpaceMapClosed() const;
    void EnableSpaceCanvas();
    void DisableSpaceCanvas();
    Event<> OnOpenSpaceScreenEvent;
    Event<> OnCloseSpaceScreenEvent;

    void OpenUpgradesStorePopup();
    void OpenMissionPopup();
    void OpenCalendarPopup();

private:
    void OnCreate() override;
    void OnStart() override;

    void InitBackground();
    void InitSpaceMap();
    void FollowCurrentPlanet();
    void OnNewCreature(int idCreature);
    void ShowInterstitialAfterPopups(int idCreature);
    void ShowInterstitialOnClearScreen(int idCreature);
    void StartChangeRegion(int idRegion);
    void ShowSpaceMap(bool unloadPlanet);
    void OnSpaceMapClosed();
    void OnPopupCountChanged();
    void OnBackPress();

    static inline Ref<GuiController> instance;

    Ref<::MainGameWindow> mainGameWindow;
    Ref<::MainMenuButtonsController> mainMenuButtonsController;
    Ref<TopPanelInfo> topPanel;
    Ref<DiamondPanelGlare> diamondGlareAnimation;
    Ref<Node> blockPanelOfMainCanvas;
    Ref<Node> blockPanelOfTopbarCanvas;
    std::vector<Ref<Node>> blockOfTopMainButton;
    Ref<Node> mainCanvas;
    Ref<Node> mainMenuCanvas;
    Ref<Canvas> BGCanvas;
    Ref<BackGroundChangerScript> backGroundChangerScript;
    Ref<Node> mainGameObjects;
    Layout spaceMapPrefab;
    Ref<SpaceMap> spaceMap;

    std::unique_ptr<UsersPathMainMenuButtons> usersPathMainMenuButtons;
    bool isBlock = false;
    bool isExp = false;
};
