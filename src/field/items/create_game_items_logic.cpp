/*
 * Writes capsules, boxes and creatures into a planet's save and hands those that belong on screen
 * to the field's controllers. Creating an item picks its index and place, saves the record and
 * then asks CurrentField whether its region is shown. Opening one runs the other way: the record
 * is taken out of the save, and the creature it stood for is saved through SaveCreature and, where
 * it can be seen, shown by CreateCat.
 */
#include "field/items/create_game_items_logic.h"

#include "field/boxes/creature_pack_box_controller.h"
#include "field/boxes/store_boxes_controller.h"
#include "field/capsules/capsule_controller.h"
#include "field/creatures/cat_controller.h"
#include "field/geometry/cats_life_zone.h"
#include "field/items/current_field.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "store/creature_store/upgrade_creature_controller.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"

namespace {

constexpr int creaturesPerRegion = 6;
constexpr int highestStartCreature = 6;
constexpr float capsuleSpacing = 0.7f;
constexpr int placingTries = 12;

// The first region's capsules are saved with the planet's creatures, and the others' with their bubbles.
std::vector<CapsuleItem> CapsulesOf(PlanetItemWrapper& planet, int idRegion) {
    if (idRegion == 0)
        return planet.PlanetResourceData().GetCapsulesArray();
    // A region may have no data yet, which counts as having no capsules.
    const PlanetCapsuleRegionData* region = planet.PlanetCapsuleData().GetRegionData(idRegion);
    return region ? region->Capsules : std::vector<CapsuleItem>();
}

// The true asks the save to give up the record as well as return it, so that a capsule cannot be
// opened twice.
CapsuleItem TakeCapsule(PlanetItemWrapper& planet, int idRegion, int index) {
    return idRegion == 0 ? planet.PlanetResourceData().GetCapsule(index, true)
                         : planet.PlanetCapsuleData().GetCapsule(idRegion, index, true);
}

// Saves a capsule anew at the end of its list. It uses no bubble.
void ReplaceCapsule(PlanetItemWrapper& planet, int idRegion, const CapsuleItem& capsule) {
    // The old record goes before the new one is added, as both carry the same index and could not
    // be told apart afterwards.
    TakeCapsule(planet, idRegion, capsule.Index);
    if (idRegion == 0)
        planet.PlanetResourceData().AddNewCapsule(capsule);
    else
        planet.PlanetCapsuleData().GetCapsules(idRegion).push_back(capsule);
}

// The grid knows only of creatures, so a few of its points are tried for one where no other capsule would be hidden.
// While the narrator asks for the bubbles to be popped, none lands under his words.
Vec3 PlaceForCapsule(CapsuleController& capsules, int idRegion) {
    const std::vector<CapsuleItem> others = CapsulesOf(CurrentField::Planet(), idRegion);
    const Rect touched = capsules.TouchedAround();
    Vec3 place;
    // Depth is left out, since capsules at different depths still cover each other on screen. At
    // 0.6 units apart one is in the way, at 0.8 it is not.
    const auto isInTheWay = [&](const CapsuleItem& other) {
        return glm::distance(Vec2(place), Vec2(other.Position.x, other.Position.y)) < capsuleSpacing;
    };
    int tries = 0;
    // With no other capsules the first place stands. After 12 tries the last one is kept even if
    // it is crowded, so a full field delays nothing and still gets its capsule.
    do {
        const Vec2 feet(CatsLifeZone::GetRandomFreeGridPosition(EntityOrder::Capsule));
        // The words are avoided before the comparison, so the place that is compared is the one
        // that will be used.
        place =
            CatsLifeZone::GetPosition3D(NarrativeTutorialController::ClearOfWords(feet, touched), EntityOrder::Capsule);
    } while (++tries < placingTries && std::ranges::any_of(others, isInTheWay));
    return place;
}

CapsuleItem NewCapsule(CapsuleController& capsules, int idRegion) {
    return {PlayerData::DataProgress().GetNextIndexCapsule(), PlaceForCapsule(capsules, idRegion)};
}

// Fills in what both sorts of box share. The region is that of the creature inside, whatever
// region is on screen, and both sorts draw their index from the same counter.
template <class Box>
std::shared_ptr<Box> NewBox(int idCat) {
    auto box = std::make_shared<Box>();
    box->IdCat = idCat;
    box->IdRegion = CreaturesDB::GetCreatureInfo(idCat).IdRegion;
    box->Index = PlayerData::DataProgress().GetNextIndexStoreBox();
    box->Position = CatsLifeZone::GetRandomFreeGridPosition(EntityOrder::StoreBox);
    return box;
}

// Capsules of later regions hold a fixed creature: region 2 gives 2 times 6 = 12. In region 0 a
// bought improvement decides: a table value of 4 gives creature 4, a value of 9 is cut to 6, and
// no value or no purchase gives 0.
int CreatureInCapsule(PlanetItemWrapper& planet, int idRegion) {
    if (idRegion > 0)
        return idRegion * creaturesPerRegion;
    const auto upgrade =
        planet.PlanetProgressData().PlanetImprovementsData().GetImprovementData(TypeImprovement::StartCatLevel);
    return upgrade->IsBoughtForUsing() ? std::min(ToInt(upgrade->TableValue().value_or(0)), highestStartCreature) : 0;
}

std::shared_ptr<CreatureItem> SaveCreature(PlanetItemWrapper& planet, int id, Vec3 position, bool willShowLight,
                                           bool isLightChest) {
    const int idRegion = CreaturesDB::GetCreatureInfo(id).IdRegion;
    // The record takes the reverse of willShowLight: a creature that is still to be lit is saved
    // with false.
    auto creature = std::make_shared<CreatureItem>(id, idRegion, position, !willShowLight, isLightChest);
    planet.PlanetResourceData().AddNewCreature(creature);
    return creature;
}

void RefreshBoxBadges() {
    // Boxes can be saved while there is no interface, and then there is no badge to refresh.
    if (const Ref<GuiController> gui = GuiController::Instance())
        gui->MainGameWindow().RefreshRegionStoreBoxNotify();
}

} // namespace

CreateGameItemsLogic::CreateGameItemsLogic(Ref<CatController> catController, Ref<CapsuleController> capsuleController,
                                           Ref<StoreBoxesController> storeBoxesController,
                                           Ref<CreaturePackBoxController> creaturePackBoxController)
    : catController(catController), capsuleController(capsuleController), storeBoxesController(storeBoxesController),
      creaturePackBoxController(creaturePackBoxController) {}

bool CreateGameItemsLogic::CanCreateCapsule() const {
    PlanetItemWrapper& planet = CurrentField::Planet();
    // On planet 0 no capsule comes until creature 1 has been opened, even if the region is empty.
    // Other planets skip this condition and need only room in region 0.
    const bool awaitsFirstMerge = planet.GetIdPlanet() == 0 && !planet.PlanetProgressData().IsCreatureOpened(1, 0);
    return !awaitsFirstMerge && !GameHelper::IsRegionFull(0);
}

void CreateGameItemsLogic::CreateNewCapsule() {
    const CapsuleItem capsule = NewCapsule(*capsuleController, 0);
    CurrentField::Planet().PlanetResourceData().AddNewCapsule(capsule);
    // The true asks for the drop, which loaded capsules go without.
    if (CurrentField::Shows(0))
        capsuleController->SendCapsule(capsule.Index, capsule.Position, true);
}

void CreateGameItemsLogic::CreateNewCapsuleAtRegion(int indexRegion) {
    const CapsuleItem capsule = NewCapsule(*capsuleController, indexRegion);
    CurrentField::Planet().PlanetCapsuleData().AddNewCapsule(indexRegion, capsule);
    if (CurrentField::Shows(indexRegion))
        capsuleController->SendCapsule(capsule.Index, capsule.Position, true);
}

void CreateGameItemsLogic::LoadCreatedCapsulesAtRegion(int indexRegion) {
    PlanetItemWrapper& planet = CurrentField::Planet();
    // CapsulesOf returns a copy, so ReplaceCapsule can change the saved list while this loop runs.
    for (CapsuleItem capsule : CapsulesOf(planet, indexRegion)) {
        // A capsule saved without a place gets one now, and it is written back so that the next
        // load finds it in the same spot.
        if (!CurrentField::HasPlace(capsule.Position)) {
            capsule.Position = PlaceForCapsule(*capsuleController, indexRegion);
            ReplaceCapsule(planet, indexRegion, capsule);
        }
        capsuleController->SendCapsule(capsule.Index, capsule.Position, false);
    }
}

void CreateGameItemsLogic::CreateStoreBox(int idNewCat, bool premium) {
    const auto box = NewBox<StoreBoxItem>(idNewCat);
    box->IsPremium = premium;
    CurrentField::Planet().PlanetResourceData().AddNewStoreBox(box);
    if (CurrentField::Shows(box->IdRegion))
        storeBoxesController->SendStoreBoxesController(*box);
    // Refreshed even when the box is not shown, because a box in another region has nothing on the
    // field to announce it.
    RefreshBoxBadges();
}

void CreateGameItemsLogic::CreateCreaturePackBox(int idNewCat) {
    const auto box = NewBox<CreaturePackBoxElement>(idNewCat);
    CurrentField::Planet().PlanetResourceData().AddCreaturesPackBox(box);
    if (CurrentField::Shows(box->IdRegion))
        creaturePackBoxController->SendStoreBoxesController(*box);
    RefreshBoxBadges();
}

void CreateGameItemsLogic::CreateCatFromCapsule(Ref<PlanetItemWrapper> planet, int indexCapsule, Vec3 capsulePosition) {
    CreateCatFromCapsuleAtRegion(planet, planet->GetIdCurrentRegion(), indexCapsule, capsulePosition);
}

void CreateGameItemsLogic::CreateCatFromCapsuleAtRegion(Ref<PlanetItemWrapper> planet, int indexRegion,
                                                        int indexCapsule, Vec3 capsulePosition) {
    const CapsuleItem capsule = TakeCapsule(*planet, indexRegion, indexCapsule);
    // Index 0 means that no record was found. The capsule still yields its creature, at the
    // position the caller saw it.
    const Vec3 position = capsule.Index != 0 ? Vec3(capsule.Position) : capsulePosition;
    const int id = CreatureInCapsule(*planet, indexRegion);
    // The creature belongs to a region that is not being played, so it is only saved: it gets no
    // object and no upgrade button.
    if (indexRegion != planet->GetIdCurrentRegion()) {
        SaveCreature(*planet, id, position, false, false);
        return;
    }
    // The planet is named, since the capsule's planet need not be the current one. In that case,
    // or during a change of region, the result is null.
    const Ref<Cat> cat = CreateCat(id, position, false, false, false, planet->GetIdPlanet());
    if (indexRegion == 0)
        UpgradeCreatureController::ShowUpgradeCreatureButton(cat);
}

void CreateGameItemsLogic::CreateCatFromStoreBox(int indexStoreBox) {
    // The record is taken and tested in one step, so a second opening of the same index finds
    // nothing and yields no second creature.
    if (const auto box = CurrentField::Planet().PlanetResourceData().GetStoreBox(indexStoreBox, true))
        CreateCatFromBox(box->IdCat, box->Position);
}

void CreateGameItemsLogic::CreateCatFromCreaturePackBox(int indexBox) {
    if (const auto box = CurrentField::Planet().PlanetResourceData().GetCreaturesPackBox(indexBox, true))
        CreateCatFromBox(box->IdCat, box->Position);
}

void CreateGameItemsLogic::CreateCatFromBox(int idCat, Vec3 position) {
    // Passing true for isFromBox has the creature shown even during a change of region, so there
    // is one to offer the upgrade for.
    UpgradeCreatureController::ShowUpgradeCreatureButton(CreateCat(idCat, position, true, true, false));
    catController->StartLightingActiveCats();
    RefreshBoxBadges();
}

Ref<Cat> CreateGameItemsLogic::CreateCat(int idNewCat, Vec3 position, bool willShowLight, bool isFromBox,
                                         bool isLightChest, int planetId) {
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    if (planetId == activePlanet)
        planetId = planets.GetIdCurrentPlanet();
    const auto creature = SaveCreature(*planets.GetPlanet(planetId), idNewCat, position, willShowLight, isLightChest);
    // The creature's region is not asked about here. CreateCatFromCapsuleAtRegion deals with other
    // regions before it calls this.
    const bool isOnScreen = planetId == planets.GetIdCurrentPlanet() && !CurrentField::IsChangingRegion();
    return isFromBox || isOnScreen ? catController->ShowCreature(creature, false, false) : nullptr;
}
