/*
 * Changes the save and the pooled objects together. A pressed egg arrives through the pool's event
 * and a finished merge through a creature's callback; both remove the old records and go on to
 * CreateCreature. That saves a new record and has SpawnCreature bind an object to it. Loading uses
 * SpawnCreature directly, because its records are already in the save.
 */
#include "events/field/game_elements_controller.h"

#include "events/field/creature.h"
#include "events/field/egg.h"
#include "events/field/event_pool.h"
#include "events/field/quest_tracking.h"
#include "events/saves/event_data_wrapper.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "field/creatures/merge_cloud.h"
#include "field/geometry/cats_life_zone.h"

#include <limits>
#include <tuple>

namespace {

constexpr double scorePerChainStep = 5;
// Of partners whose squared distances differ by less than this, the first in the pool is taken.
constexpr float equalDistance = 0.01f;

// An egg's box on the field, from its foot, with a little room around it; and the lattice on which a place is sought.
constexpr Vec2 eggFootprint{0.9f, 1.05f};
// This makes 0.3 across and 0.35 up.
constexpr Vec2 latticeStep = eggFootprint / 3.0f;

// How far a point is from the nearest egg, in eggs' boxes: 1 or more overlaps none.
float Clearance(Vec2 point, const std::vector<std::shared_ptr<EggItem>>& eggs) {
    // With no eggs the result stays infinite, so the first place is taken at once.
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& egg : eggs) {
        const Vec2 apart = glm::abs(point - Vec2(egg->Position.x, egg->Position.y)) / eggFootprint;
        // Two boxes are apart as soon as they are clear along one axis, so the greater share
        // counts. An egg 0.45 across and 1.05 up gives 0.5 and 1, which is just clear.
        nearest = std::min(nearest, std::max(apart.x, apart.y));
    }
    return nearest;
}

// A free place of the grid, as ever, unless an egg lies there. Then the clear point of the field nearest to it, or on a
// crowded field the clearest. The search draws no chance, so that what follows plays as it did.
Vec3 PlaceForNewEgg(const std::vector<std::shared_ptr<EggItem>>& eggs) {
    const Vec3 first = CatsLifeZone::GetRandomFreeGridPosition(EntityOrder::Capsule);
    if (Clearance(Vec2(first), eggs) >= 1)
        return first;
    const Rect area = CatsLifeZone::GetRandomArea();
    // The search starts from the blocked place itself at distance 0, so it is kept unless some
    // point is strictly clearer.
    Vec2 best(first);
    float bestClearance = Clearance(Vec2(first), eggs);
    float bestDistance = 0;
    for (float y = area.min.y; y <= area.max.y; y += latticeStep.y) {
        for (float x = area.min.x; x <= area.max.x; x += latticeStep.x) {
            const Vec2 point{x, y};
            // Capped at 1, all clear points are equal and the distance decides: 1.4 at distance 3
            // loses to 1.1 at distance 1. Without the cap the egg would go to the emptiest spot,
            // however far away.
            const float clearance = std::min(Clearance(point, eggs), 1.0f);
            const float distance = glm::distance(point, Vec2(first));
            // Below the cap clearance goes first, so 0.6 beats 0.4 at whatever distance. The exact
            // comparison works for clear points because each of them was cut to the same 1.
            if (clearance > bestClearance || (clearance == bestClearance && distance < bestDistance))
                std::tie(best, bestClearance, bestDistance) = std::tuple(point, clearance, distance);
        }
    }
    return CatsLifeZone::GetPosition3D(best, EntityOrder::Capsule);
}

} // namespace

GameElementsController::GameElementsController(Ref<EventPool> pool, Ref<EventDataWrapper> data)
    : pool(pool), data(data) {
    pool->EggOpenedEvent.Add(this, &GameElementsController::OpenEggHandler);
}

bool GameElementsController::IsNewYear() const {
    return data->GetTypeGameEvent() == TypeGameEvent::NewYear2020;
}

void GameElementsController::LoadElements() {
    // Clearing first keeps a second load from showing each record twice.
    UnloadElements();
    for (const auto& egg : data->GetEggs())
        pool->GetEgg()->Show(*egg, false);
    for (const auto& creature : data->GetCreatures())
        SpawnCreature(creature, false);
}

void GameElementsController::UnloadElements() {
    pool->HideEggs();
    for (const Ref<Creature>& creature : pool->GetAllCreatures())
        creature->Hide();
}

Ref<Egg> GameElementsController::CreateEgg(bool isNewYearEgg) {
    const auto item = std::make_shared<EggItem>();
    // The place is sought before the egg joins the save, so that it does not stand in its own way.
    item->Position = PlaceForNewEgg(data->GetEggs());
    item->IsNewYearEgg = isNewYearEgg;
    // Saved before it is shown: Show reads the item's Index, which is not set here.
    data->AddNewEgg(item);
    const Ref<Egg> egg = pool->GetEgg();
    egg->Show(*item, true);
    return egg;
}

void GameElementsController::OpenEggHandler(const Egg& egg) {
    // A New Year egg hatches creature 0 even when the upgrade is bought.
    const int id = egg.IsNewYearEgg() ? 0 : IdCreatureFromEgg();
    if (egg.IsNewYearEgg() || IsNewYear())
        pool->PlayNewYearBurst(egg);
    // The saved egg goes by its index, while the object still has its position for the newcomer.
    data->RemoveEgg(egg.Index());
    CreateCreature(id, egg.node->Position());
    TrackEventQuests(QuestType::CollectCreatures);
    TrackEventQuests(QuestType::GetCreature, 1, id);
}

int GameElementsController::IdCreatureFromEgg() const {
    const bool isLevelledUp =
        IsNewYear() && NewYearFeaturesHelper::GetUpgradeData(NewYearUpgradeType::LevelUpBuyingCreature).IsBought;
    return isLevelledUp ? 1 : 0;
}

Ref<Creature> GameElementsController::CreateCreature(int id, std::optional<Vec2> position, bool isAfterMerge) {
    // The depth is worked out anew for a creature, so only the flat position of an egg or a merge
    // is carried over.
    const Vec3 place = position ? CatsLifeZone::GetPosition3D(*position, EntityOrder::Cat)
                                : CatsLifeZone::GetRandomFreeGridPosition(EntityOrder::Cat);
    const auto item = std::make_shared<GameEvents::CreatureItem>(id, place);
    // The save and the object are given the same item, through which the creature later records
    // its moves.
    data->AddNewCreature(item);
    const Ref<Creature> creature = SpawnCreature(item, isAfterMerge);
    creature->SetArrivalEffect();
    return creature;
}

Ref<Creature> GameElementsController::SpawnCreature(std::shared_ptr<GameEvents::CreatureItem> item, bool isAfterMerge) {
    const Ref<Creature> creature = pool->GetCreature();
    // The callbacks are set before BecomeNewCreature, which starts the AI that may call them, and
    // they replace those of the object's previous life. This one holds a bare `this`, so the
    // controller must last as long as creatures can be tapped.
    creature->FindPairCallback = [this](const Creature& source) { return CheckForPairs(source); };
    creature->AddAmberCallback = {data, &EventDataWrapper::AddAmber};
    creature->ClickCountCallback = {this, [this] { data->GetStatiscticDataWrapper().AddEventClickCount(); }};
    creature->MergeEndCallback = {this, &GameElementsController::MergeEndHandler};
    creature->BecomeNewCreature(std::move(item), isAfterMerge);
    return creature;
}

Ref<Creature> GameElementsController::GetMaxActiveCreature() const {
    const std::vector<Ref<Creature>> creatures = pool->GetAllCreatures();
    // Among equals the one made first is returned.
    return creatures.empty() ? nullptr : *std::ranges::max_element(creatures, {}, &Creature::GetId);
}

Ref<Creature> GameElementsController::CheckForPairs(const Creature& source) const {
    // The last of the chain has nothing to become. With 12 creatures, id 11 finds no partner,
    // while two of id 10 can still make an 11.
    if (source.GetId() >= data->MaxCreature() - 1)
        return nullptr;
    const auto squaredDistance = [&](const Ref<Creature>& other) {
        const Vec2 apart = other->GetPosition() - source.GetPosition();
        return glm::dot(apart, apart);
    };
    std::vector<Ref<Creature>> candidates = pool->GetAllCreatures();
    // A partner has the same id, is not already in flight and stands within reach, the edge
    // included.
    std::erase_if(candidates, [&](const Ref<Creature>& other) {
        return other == &source || other->GetId() != source.GetId() || other->IsMergingCreature() ||
               squaredDistance(other) > source.GetSquaredReach();
    });
    if (candidates.empty())
        return nullptr;
    // For squared distances of 1.005, 1 and 2 in pool order the first is chosen, as it is within
    // 0.01 of the least. Tiny differences thus do not change the choice.
    const float least = squaredDistance(std::ranges::min(candidates, {}, squaredDistance));
    return *std::ranges::find_if(candidates,
                                 [&](const auto& other) { return squaredDistance(other) - least < equalDistance; });
}

void GameElementsController::MergeEndHandler(Creature& first, Creature& second, Vec2 point) {
    // The id is read before anything is hidden, because CreateCreature may reuse this very object
    // and give it another.
    const int id = first.GetId() + 1;
    pool->GetCloud()->Show(point, first.node->Scale().x);
    // Each record is removed before Hide, which clears the creature's hold on it. Both objects are
    // free again before the new creature is taken from the pool.
    for (Creature* parent : {&first, &second}) {
        data->RemoveCreature(parent->GetCreatureSaveItem());
        parent->Hide();
    }
    CreateCreature(id, point, true);
    // Two creatures of id 0 make id 1, which passes (1 + 1) * 5 = 10 to AddScore; a new id 4
    // passes 25.
    data->AddScore((id + 1) * scorePerChainStep);
    TrackEventQuests(QuestType::GetCreature, 1, id);
    TrackEventQuests(QuestType::CollectCreatures);
}
