#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class ButtonSwitcher;
class Capsule;
class CapsuleController;
class CatController;
class CreateGameItemsLogic;
class CreaturePackBoxController;
class FillImageBar;
class StoreBoxesController;

// The upgrade that opens the first region's capsules by itself, one every so many seconds: with a pin where the player
// can see it, and in the save alone where not.
class AutoBurstBubbleController : public Component {
public:
    AutoBurstBubbleController();
    ~AutoBurstBubbleController() override;
    void Fields(Binder& b) override;

    // Shows the switch if the current planet has the upgrade; a purchase is noticed without being told.
    static void Refresh();
    // The player's switch, which is saved with the planet.
    void Switch();

    // False when there is no capsule to burst.
    bool StartBurstBubbble();

private:
    void OnStart() override;

    void OnPlanetChanged();
    void ReloadTimer();
    void TimerTillBurstBubble();

    void BurstInSave(int indexCapsule, Vec3 position);
    void StartBurstProcess(Capsule& capsule);
    void FinishBurst();
    void OnRegionChanging();
    void PutPinAway();

    static inline Ref<AutoBurstBubbleController> instance;

    Ref<CatController> catController;
    Ref<CapsuleController> capsuleController;
    Ref<StoreBoxesController> storeBoxesController;
    Ref<CreaturePackBoxController> creaturePackBoxController;
    Ref<ButtonSwitcher> autoBurstBubbleButton;
    Ref<FillImageBar> autoBurstBubbleFillStatus;
    Ref<Node> pinObject;
    Vec2 offset{-0.2f, 0.6f};

    std::unique_ptr<CreateGameItemsLogic> createGameItemsLogic;
    float timer = 0;
    float fullTimer = 0;

    Ref<Capsule> capsuleForBurst;
    Ref<Scope> capsuleStay; // Null once that capsule has left the field, and its object may be another's.
    Tween burstSequence;
};
