#include "events/field/game_elements_controller.h"

#include "events/field/creature.h"
#include "events/field/egg.h"
#include "events/field/event_pool.h"
#include "events/field/quest_tracking.h"
#include "events/saves/event_data_wrapper.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "field/creatures/merge_cloud.h"
#include "field/geometry/cats_life_zone.h"

namespace {

constexpr double scorePerChainStep = 5;
// Of partners whose squared distances differ by less than this, the first in the pool is taken.
constexpr float equalDistance = 0.01f;

} // namespace

GameElementsController::GameElementsController(Ref<EventPool> pool, Ref<EventDataWrapper> data)
    : pool(pool), data(data) {
    pool->EggOpenedEvent.Add(this, &GameElementsController::OpenEggHandler);
}

bool GameElementsController::IsNewYear() const {
    return data->GetTypeGameEvent() == TypeGameEvent::NewYear2020;
}

void GameElementsController::LoadElements() {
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
    item->Position = CatsLifeZone::GetRandomFreeGridPosition(EntityOrder::Capsule);
    item->IsNewYearEgg = isNewYearEgg;
    data->AddNewEgg(item);
    const Ref<Egg> egg = pool->GetEgg();
    egg->Show(*item, true);
    return egg;
}

void GameElementsController::OpenEggHandler(const Egg& egg) {
    const int id = egg.IsNewYearEgg() ? 0 : IdCreatureFromEgg();
    if (egg.IsNewYearEgg() || IsNewYear())
        pool->PlayNewYearBurst(egg);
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
    const Vec3 place = position ? CatsLifeZone::GetPosition3D(*position, EntityOrder::Cat)
                                : CatsLifeZone::GetRandomFreeGridPosition(EntityOrder::Cat);
    const auto item = std::make_shared<GameEvents::CreatureItem>(id, place);
    data->AddNewCreature(item);
    const Ref<Creature> creature = SpawnCreature(item, isAfterMerge);
    creature->SetArrivalEffect();
    return creature;
}

Ref<Creature> GameElementsController::SpawnCreature(std::shared_ptr<GameEvents::CreatureItem> item, bool isAfterMerge) {
    const Ref<Creature> creature = pool->GetCreature();
    creature->FindPairCallback = [this](const Creature& source) { return CheckForPairs(source); };
    creature->AddAmberCallback = {data, &EventDataWrapper::AddAmber};
    creature->ClickCountCallback = {this, [this] { data->GetStatiscticDataWrapper().AddEventClickCount(); }};
    creature->MergeEndCallback = {this, &GameElementsController::MergeEndHandler};
    creature->BecomeNewCreature(std::move(item), isAfterMerge);
    return creature;
}

Ref<Creature> GameElementsController::GetMaxActiveCreature() const {
    const std::vector<Ref<Creature>> creatures = pool->GetAllCreatures();
    return creatures.empty() ? nullptr : *std::ranges::max_element(creatures, {}, &Creature::GetId);
}

Ref<Creature> GameElementsController::CheckForPairs(const Creature& source) const {
    if (source.GetId() >= data->MaxCreature() - 1)
        return nullptr;
    const auto squaredDistance = [&](const Ref<Creature>& other) {
        const Vec2 apart = other->GetPosition() - source.GetPosition();
        return glm::dot(apart, apart);
    };
    std::vector<Ref<Creature>> candidates = pool->GetAllCreatures();
    std::erase_if(candidates, [&](const Ref<Creature>& other) {
        return other == &source || other->GetId() != source.GetId() || other->IsMergingCreature() ||
               squaredDistance(other) > source.GetSquaredReach();
    });
    if (candidates.empty())
        return nullptr;
    const float least = squaredDistance(std::ranges::min(candidates, {}, squaredDistance));
    return *std::ranges::find_if(candidates,
                                 [&](const auto& other) { return squaredDistance(other) - least < equalDistance; });
}

void GameElementsController::MergeEndHandler(Creature& first, Creature& second, Vec2 point) {
    const int id = first.GetId() + 1;
    pool->GetCloud()->Show(point, first.node->Scale().x);
    for (Creature* parent : {&first, &second}) {
        data->RemoveCreature(parent->GetCreatureSaveItem());
        parent->Hide();
    }
    CreateCreature(id, point, true);
    data->AddScore((id + 1) * scorePerChainStep);
    TrackEventQuests(QuestType::GetCreature, 1, id);
    TrackEventQuests(QuestType::CollectCreatures);
}
