#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "store/boosters/boosters_controller.h"

class BoosterIndicator;
class CatsLifeZone;
class ComicsController;
class CreaturePackController;
class GameController;
class GuiController;
class MergeCloudObjectsPool;
class MoneyInformationPanel;
class MoneyObjectsPool;
class OfferPurchasesController;
class SparkObjectPool;
class TutorialController;

// The root of the main screen. It brings the screen's controllers up in an order that they can rely on, saves when
// the player leaves, and schedules the reminders that call them back.
class MainGameController : public Component {
public:
    void Fields(Binder& b) override;

    // True from the main screen's first frame on.
    static bool IsGameActive() { return isGameActive; }
    static void StopGame() { isGameActive = false; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    static inline bool isGameActive = false;

    Ref<GuiController> guiController;
    Ref<GameController> gameController;
    Ref<MoneyObjectsPool> moneyObjectsPool;
    Ref<MergeCloudObjectsPool> mergeCloudObjectPool;
    Ref<SparkObjectPool> sparkObjectPool;
    Ref<TutorialController> tutorialController;
    Ref<ComicsController> comicsController;
    Ref<CatsLifeZone> catsLifeZone;
    Ref<MoneyInformationPanel> moneyInformationPanel;
    Ref<BoosterIndicator> boosterIndicator;
    Ref<OfferPurchasesController> offerPurchasesController;
    Ref<CreaturePackController> creaturePackController;
    Sprite notificationIcon;

    std::unique_ptr<BoostersController> boostersController;
};
