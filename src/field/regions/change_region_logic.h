#pragma once

#include "engine/core/callback.h"

class CapsuleController;
class CatController;
class CreateGameItemsLogic;
class CreaturePackBoxController;
class StoreBoxesController;

// The field's side of a change of region: clears away the old region's objects and lays out the new one's.
class ChangeRegionLogic : public Owner {
public:
    ChangeRegionLogic(Ref<CatController> catController, Ref<CapsuleController> capsuleController,
                      Ref<StoreBoxesController> storeBoxesController, Ref<CreateGameItemsLogic> createGameItemsLogic,
                      Ref<CreaturePackBoxController> creaturePackBoxController, Callback<> onFinishChangeRegionAction);

    // The two ends of an animated change, for the events of GuiController.
    void StartChangeRegionHandler(int idRegion);
    void CompliteProcessOfChangingRegion();
    bool IsChangingRegion() const { return isChangingRegion; }

    // Shows a region's objects: at once on start, otherwise a moment later. ForceChange first clears the field.
    void SetActiveRegion(int idRegion, bool onStart);
    void ForceChange(int idRegion);

    // Shows the capsule timer or the bubbles, whichever the region has.
    void CheckIndicators(int idRegion);

    void ShowCreatureAtRegion(int idRegion);
    void ShowStoreBoxAtRegion(int idRegion);
    void ShowCreaturePackBoxAtRegion(int idRegion);

private:
    void HideObjects(bool withFade);
    void ShowObjects(int idRegion);
    void Arrive(int idRegion);
    void CheckBranchChoice();

    Ref<CatController> catController;
    Ref<CapsuleController> capsuleController;
    Ref<StoreBoxesController> storeBoxesController;
    Ref<CreateGameItemsLogic> createGameItemsLogic;
    Ref<CreaturePackBoxController> creaturePackBoxController;
    Callback<> onFinishChangeRegionAction;

    Scope arrival; // Owns the delayed steps of showing a region, which the next change calls off.
    bool isChangingRegion = false;
};
