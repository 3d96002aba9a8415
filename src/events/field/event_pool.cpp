/*
 * Lends out the field's objects. Eggs go through the base class's stock and clouds through a pool
 * of their own, while the rest sit on shelves where the active flag alone tells taken from free.
 * Taking an object activates it, and deactivating it is all that gives it back.
 */
#include "events/field/event_pool.h"

#include "engine/scene/binder.h"
#include "events/field/creature.h"
#include "events/field/egg.h"
#include "events/saves/event_data_wrapper.h"
#include "field/creatures/merge_cloud.h"
#include "field/money_panel/coin_object_script.h"

REGISTER_COMPONENT(EventPool);

void EventPool::Fields(Binder& b) {
    FieldItemController::Fields(b);
    b("creaturePrefab", creatures.prefab)("eggPrefab", eggPrefab)("clouds", clouds);
    b("amberObjectPrefab", amberLabels.prefab)("x2ComboPrefab", comboWords.prefab);
    b("newYearCapsuleBurstPrefab", newYearCapsuleBursts.prefab)("newYearEggBurstPrefab", newYearEggBursts.prefab);
}

// The combo words and the bursts are not made ahead; TakeFrom makes them when first needed.
void EventPool::Init() {
    Stock(eggPrefab, EventDataWrapper::MaxAmountGameItemsOnPlanet);
    for (int made = 0; made < EventDataWrapper::MaxAmountGameItemsOnPlanet; ++made) {
        Make(creatures);
        Make(amberLabels);
    }
}

Ref<Node> EventPool::Make(Shelf& shelf) {
    const Ref<Node> object = shelf.objects.emplace_back(shelf.prefab.Spawn(node));
    object->SetActive(false);
    // A creature gets its Init here, once in the object's life, as its lasting subscriptions
    // require.
    if (const Ref<Creature> creature = object->Get<Creature>())
        creature->Init(*this);
    // A label frees itself by going inactive when it has been shown.
    if (const Ref<CoinObjectScript> label = object->Get<CoinObjectScript>())
        label->CoinShowedAction = {this, [](CoinObjectScript& shown) { shown.SetActive(false); }};
    return object;
}

Ref<Node> EventPool::TakeFrom(Shelf& shelf) {
    // The search runs from the newest object back: if the second and fourth of five are free, the
    // fourth is taken. With none free the shelf grows by one.
    const auto free = std::find_if_not(shelf.objects.rbegin(), shelf.objects.rend(), std::mem_fn(&Node::IsActive));
    const Ref<Node> object = free != shelf.objects.rend() ? *free : Make(shelf);
    object->SetActive(true);
    return object;
}

Ref<Creature> EventPool::GetCreature() {
    return TakeFrom(creatures)->Get<Creature>();
}

Ref<Egg> EventPool::GetEgg() {
    return Take(eggPrefab).As<Egg>();
}

Ref<CoinObjectScript> EventPool::GetAmberObject() {
    return TakeFrom(amberLabels)->Get<CoinObjectScript>();
}

Ref<CoinObjectScript> EventPool::GetX2Combo() {
    return TakeFrom(comboWords)->Get<CoinObjectScript>();
}

Ref<MergeCloudObjectScript> EventPool::GetCloud() {
    return clouds->Take();
}

void EventPool::PlayNewYearBurst(const Egg& egg) {
    TakeFrom(egg.IsNewYearEgg() ? newYearCapsuleBursts : newYearEggBursts)->SetPosition(egg.Middle());
}

std::vector<Ref<Creature>> EventPool::GetAllCreatures() const {
    // The list is a copy, so a caller may hide or spawn creatures while going through it.
    std::vector<Ref<Creature>> active;
    for (const Ref<Node>& object : creatures.objects) {
        if (object->IsActive())
            active.push_back(object->Get<Creature>());
    }
    return active;
}

void EventPool::ReportOpened(const FieldItem& item) {
    // The cast holds because this pool stocks its base class with eggPrefab alone.
    EggOpenedEvent.Raise(static_cast<const Egg&>(item));
}
