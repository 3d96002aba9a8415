#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class CapsuleController;
class CapsuleSpawnController;
class Cat;
class CatController;
class ChangeRegionLogic;
class CreateGameItemsLogic;
class CreaturePackBoxController;
class GiveBackLostMoneyManager;
class MoneyBoxCheck;
class SpecialCurrencyController;
class StoreBoxesController;

// The main screen's game loop, and the hub of the planet's field: it wires the field's controllers together, pays the
// income, times the capsules, and is where the rest of the game asks for something to be put on the field.
class GameController : public Component {
public:
    static constexpr int currentPlanet = -1;

    GameController();
    ~GameController() override;
    void Fields(Binder& b) override;

    // Null before Init, and once the main screen is gone.
    static Ref<GameController> Instance() { return instance; }
    // For the main screen, as it is created and as it starts.
    void Init();
    void Start();

    // The player is back, or has just arrived: counts a session and settles the money box. Nothing while paused.
    void GameContinue();
    // A pause stops the income and the capsules. Creatures walk on.
    void SetPauseGame(bool value) { isGamePaused = value; }
    bool IsGamePaused() const { return isGamePaused; }

    // Regions. The event ends an animated change, with the new region's items on show.
    bool IsChangingRegion() const;
    void ForceSetRegion(int idRegion);
    Event<> ChangeRegionFinishedEvent;

    // Creatures. One that was bought arrives in a store box, where those are in use.
    Ref<CatController> GetCatController() const { return catController; }
    void CatBoughtHandler(int idNewCat, bool premium);
    void CreateCat(int idNewCat, Vec3 position, bool willShowLight, bool isLightChest, int planetId = currentPlanet);
    Ref<Cat> CreateAndGetCat(int idNewCat, Vec3 position, bool willShowLight, int planetId = currentPlanet);
    // Shows the current region anew, from the save.
    void RefreshCats();
    void StartShowLightings();

    // Boxes.
    Ref<::StoreBoxesController> StoreBoxesController() const { return storeBoxController; }
    void CreateStoreBox(int idCreatureInBox, bool premium);
    void CreateCreaturePackBox(int idCreatureInBox);

    // Capsules: one now in the first region, and those that fell due since the last.
    void CreateNewCapsule();
    void CreateMissedCapsules();
    void RefreshBubbleIndicator(int planetIndex, int regionIndex);

    // The New Year currency's drops.
    Ref<::SpecialCurrencyController> SpecialCurrencyController() const { return specialCurrencyController; }

private:
    void StartGame();
    void WireField();
    void WireInterface();
    void CheckNewSession();
    void Tick();
    void PayIncome();
    void RunCapsuleTimer();

    static inline Ref<GameController> instance;

    Ref<CatController> catController;
    Ref<::StoreBoxesController> storeBoxController;
    Ref<CapsuleController> capsuleController;
    Ref<CapsuleSpawnController> capsuleSpawnController;
    Ref<CreaturePackBoxController> creaturePackBoxController;
    Ref<::SpecialCurrencyController> specialCurrencyController;

    std::unique_ptr<CreateGameItemsLogic> createGameItemsLogic;
    std::unique_ptr<ChangeRegionLogic> changeRegionLogic;
    std::unique_ptr<MoneyBoxCheck> moneyBox;
    std::unique_ptr<GiveBackLostMoneyManager> refund;
    float addCoinsPerSecondTime = 1;
    bool isGamePaused = false;
};
