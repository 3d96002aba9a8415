#pragma once

#include "engine/core/math.h"
#include "engine/core/owner.h"

class CapsuleController;
class Cat;
class CatController;
class CreaturePackBoxController;
class PlanetItemWrapper;
class StoreBoxesController;

// The one place where capsules, boxes and creatures are added to a planet. Each is saved first, and then shown if it
// belongs to what is on screen; the rest wait in the save for their region.
class CreateGameItemsLogic : public Owner {
public:
    static constexpr int activePlanet = -1;

    CreateGameItemsLogic(Ref<CatController> catController, Ref<CapsuleController> capsuleController,
                         Ref<StoreBoxesController> storeBoxesController,
                         Ref<CreaturePackBoxController> creaturePackBoxController);

    // New capsules. Whether there is room is the caller's question; the very first merge must also have been made.
    bool CanCreateCapsule() const;
    void CreateNewCapsule();
    void CreateNewCapsuleAtRegion(int indexRegion);

    // Saved capsules, shown without the drop.
    void LoadCreatedCapsules() { LoadCreatedCapsulesAtRegion(0); }
    void LoadCreatedCapsulesAtRegion(int indexRegion);

    // New boxes, in the region of the creature inside.
    void CreateStoreBox(int idNewCat, bool premium);
    void CreateCreaturePackBox(int idNewCat);

    // Opening a capsule of the planet's current region, or of a given one. The position serves when its record is gone.
    void CreateCatFromCapsule(Ref<PlanetItemWrapper> planet, int indexCapsule, Vec3 capsulePosition);
    void CreateCatFromCapsuleAtRegion(Ref<PlanetItemWrapper> planet, int indexRegion, int indexCapsule,
                                      Vec3 capsulePosition);

    // Opening a box. One whose record is gone is empty.
    void CreateCatFromStoreBox(int indexStoreBox);
    void CreateCatFromCreaturePackBox(int indexBox);

    // Null when the creature was only saved: during a change of region or on another planet, unless `isFromBox`.
    Ref<Cat> CreateCat(int idNewCat, Vec3 position, bool willShowLight, bool isFromBox, bool isLightChest,
                       int planetId = activePlanet);

private:
    void CreateCatFromBox(int idCat, Vec3 position);

    Ref<CatController> catController;
    Ref<CapsuleController> capsuleController;
    Ref<StoreBoxesController> storeBoxesController;
    Ref<CreaturePackBoxController> creaturePackBoxController;
};
