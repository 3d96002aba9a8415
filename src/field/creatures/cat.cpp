/*
 * Runs one creature on the field from the moment it gets its saved item until KillMeAction hands
 * it back. BecomeNewCreature either starts it living in the shown region or, if it belongs
 * elsewhere, lets it fly to that region's button once its light has been shown. StartLiving and
 * StopLiving make and drop the AI, the money generator and the drag handlers together, and `catAI`
 * serves as the test for them. In a merge two creatures fly to their midpoint; the one that was
 * asked leads, and it alone is counted and announces the end.
 */
#include "field/creatures/cat.h"

#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "field/creatures/cat_ai.h"
#include "field/creatures/cat_money_generator_logic.h"
#include "field/creatures/cats_rendering_logic.h"
#include "field/creatures/tap_drag_logic.h"
#include "field/creatures/upgrade_badge.h"
#include "field/evolution/choose_way_controller.h"
#include "field/geometry/cats_life_zone.h"
#include "field/mutagen/mutagen_controller.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/boosters/mega_tap_controller.h"
#include "store/creature_store/no_room_popup.h"
#include "store/creature_store/upgrade_creature_popup.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/main_screen/region_buttons_controller.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(Cat);

namespace {

// Four world units for a creature of the usual scale.
constexpr float reachPerScale = 14.492754f;
constexpr float longestFlightSeconds = 0.5f;

// The top creature of a reward planet has a picture that is sized for this.
constexpr float giantScale = 1.2f;

constexpr float teleportSeconds = 1;
constexpr float teleportFadeSeconds = 0.9f;
constexpr float teleportShrink = 0.5f;

PlanetItemWrapper& CurrentPlanet() {
    return *PlayerData::DataPlanets().GetCurrentPlanet();
}

void SetCanChangeRegion(bool value) {
    if (const Ref<GuiController> gui = GuiController::Instance())
        gui->MainGameWindow().SetCanClickOnRegionButtons(value);
}

std::optional<Vec2> RegionButtonPosition(int idRegion) {
    const Ref<GuiController> gui = GuiController::Instance();
    if (!gui)
        return std::nullopt;
    const auto& buttons = gui->MainGameWindow().GetRegionButtonsController().GetRegionButtons();
    return Camera::ScreenToWorld(buttons.at(idRegion)->node->ScreenRect().Center());
}

// The very first creature pays nothing until the player has learnt to merge.
bool IsBeforeFirstMerge() {
    return CurrentPlanet().GetIdPlanet() == 0 && CurrentPlanet().PlanetProgressData().GetNumberOpenedCreatures() <= 1;
}

} // namespace

Cat::Cat() = default;
Cat::~Cat() = default;

void Cat::Fields(Binder& b) {
    b("catsRenderingLogic", catsRenderingLogic)("tapDragLogic", tapDragLogic)("collider", collider);
    b("upgradeBadge", upgradeBadge)("catClickSound", catClickSound)("catMergeSound", catMergeSound);
    b("catAfterMergeSound", catAfterMergeSound);
}

void Cat::OnBound() {
    // These two listeners are added once for the object, whatever creatures it becomes. Those of
    // StartLiving are tied to `living` and go with it.
    catsRenderingLogic->ChangedPositionEvent.Add(this, &Cat::SavePosition);
    tapDragLogic->ClickEvent.Add(this, [this] { SoundController::Play2D(catClickSound); });
}

void Cat::OnDestroy() {
    // A leader destroyed in mid-merge takes back its own count, or the count could never reach
    // zero again and the region buttons would stay locked. For anyone else this subtracts 0.
    activeMergeProcess -= leadsMerge;
}

void Cat::BecomeNewCreature(std::shared_ptr<CreatureItem> creatureItem, bool withPlaySound, bool spawnDiamond) {
    // The object may still carry an earlier creature, whose AI, flights and item have to go before
    // the new item is taken.
    Unbind();
    savesCreatureItem = std::move(creatureItem);
    CreatureItem& item = *savesCreatureItem;
    // Both -1 and 0 stand for an item without an id. The new id is written into the item, so the
    // creature keeps it when it appears again.
    if (item.UniqueId == -1 || item.UniqueId == 0)
        item.UniqueId = PlayerData::DataResources().GetNewUniqueIdOfCat();
    uniqueId = item.UniqueId;
    actualCatInfo = &CreaturesDB::GetCreatureInfo(item.Id);
    isLastCatInUniverse = CreaturesDB::IsLastCreature(item.Id);

    // Needs the three fields set above, and has to come before the diamond, which starts from the
    // collider's bounds.
    Dress();
    if (spawnDiamond)
        CatMoneyGeneratorLogic(item.Id).GenerateDiamond(collider->Bounds(), true);
    if (withPlaySound)
        PlayAfterMergeSound();
    CurrentPlanet().PlanetProgressData().CreatureIsAppeared(item.Id);
    // The chest's light is shown once: the exchange clears the flag in the item.
    catsRenderingLogic->SetVisibleLight(std::exchange(item.IsLightChest, false));

    // A creature of another region whose light has not been shown yet just stays, without an AI,
    // until StartLighting sends it off.
    if (IsCatOnItsRegion())
        StartLiving();
    else if (item.IsShowedLight)
        StartTeleportingCat();
}

void Cat::Dress() {
    const TypeRace race = CurrentPlanet().PlanetProgressData().ActualRace();
    const bool atHome = IsCatOnItsRegion();
    float scale = actualCatInfo->ScaleFactor;
    // On an event race the giant scale replaces the one of the table. Away from home the size is
    // halved, from 1.2 to 0.6, and the flight to the button halves it again to 0.3.
    if (isLastCatInUniverse)
        scale = (RaceTree::IsEventRace(race) ? giantScale : scale) * (atHome ? 1 : teleportShrink);
    node->SetScale(scale);

    catsRenderingLogic->SetEnabled(true);
    catsRenderingLogic->ShowCat(race, GetId());
    catsRenderingLogic->SetCatSprite(CreaturesDB::GetSpriteOfCreature(GetId(), race));
    catsRenderingLogic->SetVisibleShadow(!isLastCatInUniverse);
    catsRenderingLogic->SetVisibleText(isLastCatInUniverse && atHome);

    // The place was saved on some display, perhaps a wider one or one with other buttons: the creature comes back whole
    // on this one, and under none of them.
    const MyVector3& saved = savesCreatureItem->Position;
    node->SetPosition(CatsLifeZone::GetPosition3D({saved.x, saved.y}, EntityOrder::Cat));
    catsRenderingLogic->SettleInView();
}

void Cat::StartLiving() {
    SetCatAsNotMergining();
    RefreshNumber();
    catMoneyGeneratorLogic = std::make_unique<CatMoneyGeneratorLogic>(GetId());
    catAI = std::make_unique<CatAI>(node, isLastCatInUniverse ? TypeAI::MegaCat : TypeAI::Normal);
    catAI->CatGivesCoinEvent.Add(this, &Cat::GenerateCoin);
    catAI->StartAI();

    // A drop counts as a tap.
    const auto handle = [this] {
        // A merge begun by MergeWithSimiliarCat keeps `catAI` during the flight, so the same tap
        // still gives its coin in OnClickHandler.
        WantToFindPair();
        OnClickHandler();
    };
    tapDragLogic->SetDraggable(!isLastCatInUniverse);
    tapDragLogic->ClickEvent.Add(&living, handle);
    tapDragLogic->StartDragEvent.Add(&living, [this] { catsRenderingLogic->SetLifted(true); });
    tapDragLogic->DragEvent.Add(&living, [this] { catAI->Pause(); });
    tapDragLogic->EndDragEvent.Add(&living, [this] { catsRenderingLogic->SetLifted(false); });
    tapDragLogic->EndDragEvent.Add(&living, handle);
    MutagenController::CreatureIsAppeared(*this);
}

void Cat::StopLiving() {
    // Also runs for a creature that is not living, from Unbind on a fresh object or from
    // StartTeleportingCat after an earlier Unbind, so each step here must bear being repeated.
    MutagenController::CreatureIsDisappeared(*this);
    SetCatAsMergining();
    SetCanUpgradeCreature(false);
    tapDragLogic->SetDraggable(false);
    living.End();
    catAI.reset();
    catMoneyGeneratorLogic.reset();
}

// A merge that is cut short loses nothing: its result is in the save already, and appears with its region.
void Cat::StopFlights() {
    teleportSequence.Kill();
    mergingSequence.Kill();
    // Only the leader was counted, so only the leader settles the merge. A partner just has its
    // flight stopped.
    if (leadsMerge)
        EndMergeProcess();
}

void Cat::StartLighting() {
    // The first call marks the item and later ones return here. The mark also lets
    // BecomeNewCreature start the flight by itself the next time.
    if (!savesCreatureItem || std::exchange(savesCreatureItem->IsShowedLight, true))
        return;
    catsRenderingLogic->SetVisibleLight(true);
    if (!IsCatOnItsRegion())
        StartTeleportingCat();
}

void Cat::StartTeleportingCat() {
    StopLiving();
    // Or it would be kept inside the field.
    catsRenderingLogic->SetEnabled(false);
    // The fade ends a tenth of a second before the flight, so the creature is out of sight when it
    // is removed.
    catsRenderingLogic->HideCat(teleportFadeSeconds);
    catsRenderingLogic->SetVisibleLight(true);
    // Without a GUI there is no button to fly to, and the creature shrinks and fades where it
    // stands.
    const Vec2 target = RegionButtonPosition(actualCatInfo->IdRegion).value_or(node->WorldPosition());
    teleportSequence =
        Tween::Sequence(this)
            .Append(Tween::MoveWorld(node, target, teleportSeconds).Eased(Ease::Linear))
            .Join(Tween::Scale(node, node->Scale() * teleportShrink, teleportSeconds).Eased(Ease::Linear))
            .OnComplete(this, [this] { KillMeAction(*this); });
}

void Cat::HideCat(float timeHidding, bool withAnim) {
    // Unbind below drops `catAI`, so a second call while the picture is still fading ends here and
    // the creature is not removed twice.
    if (!catAI)
        return;
    Unbind();
    // Without the animation CatHidEvent is not raised.
    if (!withAnim)
        return KillMeAction(*this);
    const auto finish = [this] {
        KillMeAction(*this);
        CatHidEvent.Raise();
    };
    catsRenderingLogic->HideCat(timeHidding, {this, finish});
}

void Cat::KillCreature() {
    // Has to come before HideCat, whose Unbind lets go of the item.
    CurrentPlanet().PlanetResourceData().RemoveCreature(savesCreatureItem);
    HideCat(0, false);
}

void Cat::Unbind() {
    StopLiving();
    StopFlights();
    savesCreatureItem = nullptr;
}

int Cat::GetId() const {
    // Gives -1 before the first BecomeNewCreature. Unbind keeps `actualCatInfo`, so a creature on
    // its way out still has its id.
    return actualCatInfo ? actualCatInfo->ID : -1;
}

const std::string& Cat::GetCreatureName() const {
    return CreaturesDB::GetCreatureInfo(GetId()).Name;
}

const Sprite& Cat::GetSprite() const {
    return catsRenderingLogic->CatSprite();
}

TypeAI Cat::GetTypeAI() const {
    return catAI ? catAI->GetTypeAI() : TypeAI::None;
}

Vec2 Cat::GetCenterPosition() const {
    return collider->Bounds().Center();
}

HitArea& Cat::Colider() const {
    return *collider;
}

float Cat::GetMergeReach() const {
    return CreaturesDB::GetCreatureInfo(GetId()).ScaleFactor * reachPerScale;
}

bool Cat::IsCatOnItsRegion() const {
    return actualCatInfo->IdRegion == CurrentPlanet().GetIdCurrentRegion();
}

void Cat::SetMerging(bool value) {
    isMergingCat = value;
    collider->SetEnabled(!value);
}

void Cat::SavePosition() {
    // After Unbind there is no item to write to, and later movement is not saved.
    if (savesCreatureItem)
        savesCreatureItem->Position = Vec3(node->Position(), node->Z());
}

void Cat::OnFixedUpdate() {
    if (catAI)
        RefreshNumber();
}

void Cat::RefreshNumber() {
    if (!isLastCatInUniverse)
        return;
    const int count = CurrentPlanet().PlanetProgressData().GetNumberOpenedCreaturesInRegion(actualCatInfo->IdRegion);
    catsRenderingLogic->SetLevelText(std::to_string(count));
}

void Cat::WantToFindPair() {
    // A creature that offers an upgrade keeps its tap for that offer instead of merging.
    if (isLastCatInUniverse || isReadyForUpgrade || isMergingCat || !FindPairFunc)
        return;
    const Ref<Cat> partner = FindPairFunc(*this);
    // A tap counts here only if it finds no partner. The top creature has already returned above
    // and is counted in OnClickHandler.
    if (!partner)
        return CountTap();
    if (!HasRoomForNextCreature()) {
        const int idFullRegion = CreaturesDB::GetCreatureInfo(GetId() + 1).IdRegion;
        PopupSystem::Instance().OpenPopup<NoRoomPopup>()->Init(GetSprite(), idFullRegion);
        return;
    }
    if (ChooseWayController::IsFork(GetId()))
        ChooseWayController::Begin(*this, *partner);
    else
        MergeWithSimiliarCat(*partner);
}

bool Cat::HasRoomForNextCreature() const {
    const int idRegion = CreaturesDB::GetCreatureInfo(GetId() + 1).IdRegion;
    // The next id is the result of the merge. Within one region there is room for it even when the
    // region is full, since two creatures make way for one.
    return idRegion == actualCatInfo->IdRegion || !GameHelper::IsRegionFull(idRegion);
}

void Cat::OnClickHandler() {
    if (!catAI)
        return;
    // The top creature goes on pacing under the taps; any other stops until GenerateCoin resumes
    // it.
    if (isLastCatInUniverse)
        CountTap();
    else
        catAI->Pause();
    catAI->StartGiveCoinAnimate(true);
    CatClickEvent.Raise();
    CatClickStaticEvent.Raise();
    // With another popup open the offer is held back, and the badge stays for a later tap.
    if (isReadyForUpgrade && PopupSystem::Instance().GetAmountActivePopups() == 0)
        OfferUpgrade();
    if (MegaTapController::IsActive())
        catsRenderingLogic->SetX10GlowEffect();
}

void Cat::CountTap() {
    PlayerData::DataStatistic().AddGlobalTap(uniqueId);
    PlayerData::DataAchievement().AddToValueOfClicks();
}

void Cat::OfferUpgrade() {
    const Ref<UpgradeCreaturePopup> popup = PopupSystem::Instance().OpenPopup<UpgradeCreaturePopup>();
    popup->SetCreature(this);
    popup->ClosedEvent.Add(this, [this] { SetCanUpgradeCreature(false); });
}

void Cat::GenerateCoin(bool tap) {
    // Ends the pause made by a tap or a drag. It comes before the check, so a creature that pays
    // nothing yet also moves on.
    catAI->Resume();
    if (!IsBeforeFirstMerge())
        catMoneyGeneratorLogic->GenerateCoin(collider->Bounds(), tap);
}

void Cat::GiveCoinsFromThisCat() {
    if (catAI)
        catAI->StartGiveCoinAnimate(true);
}

void Cat::MergeWithSimiliarCat(Cat& anotherCat) {
    anotherCat.SetCatAsMergining();
    SetCatAsMergining();
    const Vec2 midpoint = (GetPosition() + anotherCat.GetPosition()) / 2.0f;
    // The time follows the distance, so both fly equally fast from near or far: at full reach it
    // is 0.5 seconds, at half of it 0.25.
    const float time = glm::distance(GetPosition(), anotherCat.GetPosition()) / GetMergeReach() * longestFlightSeconds;

    leadsMerge = true;
    // A count and not a flag, because merges can overlap. With two running, the first to end
    // leaves 1 and the region buttons stay locked.
    ++activeMergeProcess;
    SetCanChangeRegion(false);
    SoundController::Play2D(catMergeSound);
    MergeStartEvent.Raise(*this, anotherCat, midpoint);
    MergeStartStaticEvent.Raise();

    // The partner lands first, so this object is the last into the pool and the one that shows the new creature.
    anotherCat.GoToPositionAndDie(midpoint, time);
    GoToPositionAndDie(midpoint, time);
    SetCanUpgradeCreature(false);
}

void Cat::GoToPositionAndDie(Vec2 position, float time) {
    if (catAI)
        catAI->Pause();
    mergingSequence = Tween::Move(node, position, time).OnComplete(this, &Cat::MergeComplite);
}

void Cat::MergeComplite() {
    // Going back to the pool must not count as cutting the merge short.
    const bool led = std::exchange(leadsMerge, false);
    KillMeAction(*this);
    if (!led)
        return;
    // Listeners may already have this object show the new creature, so nothing from here on may
    // rely on the old one.
    MergeEndEvent.Raise();
    EndMergeProcess();
}

void Cat::EndMergeProcess() {
    leadsMerge = false;
    // Listeners of this event serve a single merge. When StopFlights cuts the merge short they are
    // dropped without being called, while the static event is raised either way.
    MergeEndEvent.Clear();
    MergeEndStaticEvent.Raise();
    if (--activeMergeProcess == 0)
        SetCanChangeRegion(true);
}

void Cat::PlayAfterMergeSound() const {
    const Ref<GuiController> gui = GuiController::Instance();
    // Stays silent while the space map covers the field, but plays when there is no GUI at all.
    if (!gui || gui->IsSpaceMapClosed())
        SoundController::Play2D(catAfterMergeSound);
}

void Cat::SetCanUpgradeCreature(bool value) {
    isReadyForUpgrade = value;
    // The badge reports back through this same method, so the flag and the badge go off together.
    if (value)
        upgradeBadge->Show(node->Scale().x, {this, [this] { SetCanUpgradeCreature(false); }});
    else
        upgradeBadge->Hide();
}

void Cat::StartMutagenEffect() {
    catsRenderingLogic->StartMutagenColoring();
}

void Cat::StopMutagenEffect() {
    catsRenderingLogic->StopMutagenRightNow();
}

void Cat::SetRewardEffect() {
    catsRenderingLogic->SetRewardEffect();
}

void Cat::SetArrivalEffect() {
    catsRenderingLogic->PopIn();
}

void Cat::SwitchToExampleCat(bool value) {
    catsRenderingLogic->SwitchToExampleCat(value);
}
