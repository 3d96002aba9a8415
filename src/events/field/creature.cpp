/*
 * Gives a pooled object the life of one saved creature at a time. Init runs once per object;
 * BecomeNewCreature binds a record and starts the AI, and Hide drops both along with whatever
 * hangs on `living`. A tap starts the coin animation, whose event returns to GenerateCoin, and
 * that sends the amber out through a callback. Taps and drops both end in WantToFindPair, which
 * either flies two creatures together and hands them to MergeEndCallback, or counts towards the
 * combo.
 */
#include "events/field/creature.h"

#include "engine/scene/binder.h"
#include "events/core/event_assets_db.h"
#include "events/field/event_pool.h"
#include "events/field/quest_tracking.h"
#include "events/field/x4_click_bonus.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "field/creatures/cat_ai.h"
#include "field/creatures/cats_rendering_logic.h"
#include "field/creatures/tap_drag_logic.h"
#include "field/geometry/cats_life_zone.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(Creature);

namespace {

// About two world units for a creature of the usual scale.
constexpr float squaredReachPerScale = 14.492754f;
// The flight time of a partner at the very edge of the reach.
constexpr float longestFlightSeconds = 0.5f;
// A body grows in this many steps along a chain.
constexpr int girthSteps = 6;

} // namespace

Creature::Creature() = default;
Creature::~Creature() = default;

void Creature::Fields(Binder& b) {
    b("creatureRenderingLogic", creatureRenderingLogic)("tapDragLogic", tapDragLogic)("collider", collider);
    b("glowX4", glowX4)("clickSound", clickSound)("mergeSound", mergeSound);
    b("creatureAfterMergeSound", creatureAfterMergeSound);
}

// These subscriptions belong to the object and outlast its records, so they can fire while it lies
// in the pool. That is why SavePosition checks for a record and RefreshSkin for an AI.
void Creature::Init(EventPool& pool) {
    amberGeneratorLogic.emplace(&pool);
    creatureRenderingLogic->ChangedPositionEvent.Add(this, &Creature::SavePosition);
    NewYearFeaturesHelper::OnDayFinished.Add(this, &Creature::RefreshSkin);
}

void Creature::BecomeNewCreature(std::shared_ptr<GameEvents::CreatureItem> creatureItem, bool withPlaySound) {
    creatureSaveItem = std::move(creatureItem);
    // A negative id is raised to 0 and written back to the record, because it indexes the creature
    // table below.
    id = creatureSaveItem->Id = std::max(0, creatureSaveItem->Id);
    const MyVector3& saved = creatureSaveItem->Position;
    node->SetPosition(CatsLifeZone::GetPosition3D({saved.x, saved.y}, EntityOrder::Cat));
    SetGlowX4ClickEffect(false);
    SetMerging(false);

    // On a closed planet creatureAI stays null, and with it GiveCoinsFromThisCat and RefreshSkin
    // do nothing.
    const auto assets = EventAssetsDB::Current();
    if (!assets || !node->IsActiveInTree())
        return;
    scale = assets->Creatures[id].Scale;
    node->SetScale(scale);
    const int last = assets->Creatures.GetNumberOfCreatures() - 1;
    // In a chain of 12, id 5 gets step 5 * 6 / 12 = 2 and id 11 gets step 5. A greater id counts
    // as the last one here.
    creatureRenderingLogic->ShowCat(TypeRace::Simple, std::min(id, last) * girthSteps / (last + 1));
    // The AI comes first, since RefreshSkin returns early without one.
    StartAI();
    RefreshSkin();
    // The place was saved on some display, perhaps a wider one or one with other buttons: the creature comes back whole
    // on this one, and under none of them.
    creatureRenderingLogic->SettleInView();
    if (withPlaySound)
        SoundController::Play2D(creatureAfterMergeSound);
}

void Creature::RefreshSkin() {
    const auto assets = EventAssetsDB::Current();
    if (!creatureAI || !assets)
        return;
    const EventCreatureDBItem& row = assets->Creatures[id];
    // A creature with a festive look wears it once the day that brings it is over.
    const int skin = NewYearFeaturesHelper::GetCreatureSkinIndex(id);
    // An index at or past the end of the list falls back to the plain look: with two skins, index
    // 2 gives row.Skin.
    creatureRenderingLogic->SetCatSprite(skin < std::ssize(row.Skins) ? row.Skins[skin] : row.Skin);
}

void Creature::StartAI() {
    creatureAI = std::make_unique<CatAI>(node, TypeAI::Normal);
    creatureAI->CatGivesCoinEvent.Add(this, &Creature::GenerateCoin);
    creatureAI->StartAI();

    // tapDragLogic outlives the record, so its handlers hang on `living`. Otherwise a reused
    // object would answer one tap several times.
    tapDragLogic->ClickEvent.Add(&living, [this] { OnClickHandler(); });
    tapDragLogic->StartDragEvent.Add(&living, [this] { creatureRenderingLogic->SetLifted(true); });
    tapDragLogic->DragEvent.Add(&living, [this] { creatureAI->Pause(); });
    // The AI resumes before a partner is sought, because a merge pauses it again for the flight.
    // The place is saved first too, so the record holds the drop point whether or not a merge
    // follows.
    tapDragLogic->EndDragEvent.Add(&living, [this] {
        creatureRenderingLogic->SetLifted(false);
        creatureAI->Resume();
        SavePosition();
        WantToFindPair();
    });
}

// Ending `living` stops a merge flight before the record is let go. The merging flag and the
// disabled collider stay as they are until BecomeNewCreature resets them.
void Creature::Hide() {
    living.End();
    creatureAI.reset();
    creatureSaveItem = nullptr;
    SetActive(false);
}

Vec2 Creature::GetCenterPosition() const {
    return collider->Bounds().Center();
}

void Creature::SavePosition() {
    if (creatureSaveItem)
        creatureSaveItem->Position = Vec3(node->Position(), node->Z());
}

void Creature::OnClickHandler() {
    SoundController::Play2D(clickSound);
    // GenerateCoin resumes the AI when the coin comes.
    creatureAI->Pause();
    GiveCoinsFromThisCat();
    if (X4ClickBonus::IsRunning()) {
        SetGlowX4ClickEffect(false);
        creatureRenderingLogic->SetX10GlowEffect();
    }
    TrackEventQuests(QuestType::TapCreatures);
    ClickCountCallback();
    WantToFindPair();
}

void Creature::GiveCoinsFromThisCat() {
    if (creatureAI)
        creatureAI->StartGiveCoinAnimate(true);
}

void Creature::GenerateCoin(bool tap) {
    creatureAI->Resume();
    AddAmberCallback(amberGeneratorLogic->GenerateAmber(id, collider->Bounds(), tap, tapSeries.IsComboRunning()));
}

// Count is true just on the tap that starts a combo, so the word and the quest come once for each.
void Creature::CheckClickMechanics() {
    if (!tapSeries.Count(id))
        return;
    amberGeneratorLogic->GenerateComboObject(collider->Bounds());
    TrackEventQuests(QuestType::GetX2Tap);
}

float Creature::GetSquaredReach() const {
    // The square grows in step with the scale, so the distance grows with its root: scale 0.276
    // gives 4, a distance of 2.
    return scale * squaredReachPerScale;
}

void Creature::WantToFindPair() {
    // A creature already in flight must not take a second partner.
    if (isMergingCreature)
        return;
    if (const Ref<Creature> partner = FindPairCallback(*this))
        MergeWithSimiliarCreature(*partner);
    else
        CheckClickMechanics();
}

void Creature::MergeWithSimiliarCreature(Creature& anotherCreature) {
    const Vec2 apart = anotherCreature.GetPosition() - GetPosition();
    const Vec2 point = GetPosition() + apart / 2.0f;
    // The time grows with the square of the distance. With a squared reach of 4, a partner 1 away
    // takes 1 / 4 * 0.5 = 0.125 seconds, and one 2 away takes the full 0.5.
    const float time = glm::dot(apart, apart) / GetSquaredReach() * longestFlightSeconds;
    SoundController::Play2D(mergeSound);
    SetGlowX4ClickEffect(false);
    anotherCreature.GoToPositionAndDie(point, time);
    // Both fly equally long, and one completion speaks for the pair, so the merge is reported
    // once.
    GoToPositionAndDie(point, time).OnComplete(this, [this, partner = Ref(&anotherCreature), point] {
        MergeComplite(*partner, point);
    });
}

Tween Creature::GoToPositionAndDie(Vec2 position, float time) {
    // The flag keeps others from choosing this creature as a partner, and the collider and
    // dragging go off with it.
    SetMerging(true);
    if (creatureAI)
        creatureAI->Pause();
    return Tween::Move(node, position, time).EndsWith(&living);
}

void Creature::MergeComplite(Creature& partner, Vec2 point) {
    // The field's handler hides both creatures and may already have reused this object for the
    // next one, so nothing after this call may rely on the creature's state.
    MergeEndCallback(*this, partner, point);
    TrackEventQuests(QuestType::MergeCreatures);
}

void Creature::SetMerging(bool value) {
    isMergingCreature = value;
    collider->SetEnabled(!value);
    tapDragLogic->SetDraggable(!value);
}

void Creature::SetGlowX4ClickEffect(bool value) {
    glowX4->SetActive(value);
}

void Creature::OnUpdate() {
    if (glowX4->IsActive() && !X4ClickBonus::IsRunning())
        SetGlowX4ClickEffect(false);
}

void Creature::SetRewardEffect() {
    creatureRenderingLogic->SetRewardEffect();
}

void Creature::SetArrivalEffect() {
    creatureRenderingLogic->PopIn();
}
