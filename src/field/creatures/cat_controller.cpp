/*
 * Lends pooled creatures to saved records and carries a merge from its start to the new creature.
 * Each object reports back through the hooks set in CreateCat: KillCat returns it to the pool,
 * FindPairForCat names a partner, and MergeStartHandler begins a merge. That handler settles the
 * outcome and rewrites the save at once, then leaves the visible part to FinishMerge, which runs
 * when the two have met. An object is in either poolCats or activeCats, and GetCat and KillCat are
 * what move it between them.
 */
#include "field/creatures/cat_controller.h"

#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "experiments/monetization/featuring_helper.h"
#include "field/creatures/merge_cloud.h"
#include "field/creatures/spark.h"
#include "field/geometry/cats_life_zone.h"
#include "field/mutagen/mutagen_controller.h"
#include "game_data/array_shuffle.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/creature_store/upgrade_creature_controller.h"

#include <map>

REGISTER_COMPONENT(CatController);

namespace {

// Partners this close to equally far are taken in the order they came.
constexpr float distanceTie = 0.01f;
// A merge may skip a step only this far below the best creature discovered.
constexpr int skipMargin = 3;

constexpr Vec2 sparkStart{0, 0.5f};
constexpr Rect sparkLeap{{-1, 0}, {1, 1.8f}};
constexpr float sparkSeconds = 0.7f;

PlanetItemWrapper& CurrentPlanet() {
    return *PlayerData::DataPlanets().GetCurrentPlanet();
}

// A planet has one top creature. Each further one only raises its number.
void RecordNewCreature(const std::shared_ptr<CreatureItem>& item) {
    PlanetResourceDataWrapper& resources = CurrentPlanet().PlanetResourceData();
    PlanetProgressDataWrapper& progress = CurrentPlanet().PlanetProgressData();
    const bool isTop = CreaturesDB::IsLastCreature(item->Id);
    // The count must be read before anything is added, because it tells the first top creature
    // from a further one. The first falls through to be stored and announced; a further one only
    // reaches the region's progress.
    if (isTop && resources.GetCountCreaturesById(item->Id) > 0) {
        progress.AddNewCreatureInRegion(item->IdRegion, item->Id);
        PlayerData::DataAchievement().CreatureCollectionRefresh();
        return;
    }
    resources.AddNewCreature(item);
    if (isTop)
        PlayerData::DataAchievement().SayAboutOpenedSuperCreature(progress.ActualRace());
}

void SendSpark(Vec2 from) {
    if (const Ref<Spark> spark = SparkObjectPool::GetSpark()) {
        spark->node->SetPosition(from + sparkStart);
        // The two draws are fractions of the rectangle: 0.5 and 0.5 give an offset of (0, 0.9)
        // from the merge point, and the extremes give its corners.
        spark->StartMoveFromCatAndJumpToProgress(from + sparkLeap.At({Random().Float(), Random().Float()}),
                                                 sparkSeconds);
    }
}

} // namespace

void CatController::Fields(Binder& b) {
    b("catPrefab", catPrefab)("numberOfCats", numberOfCats);
}

void CatController::Init() {
    for (int count = 0; count < numberOfCats; ++count)
        CreateCat();
}

// The hooks are set once per object, not once per showing. Adding the MergeStartEvent handler in
// GetCat instead would make a reused object run the merge several times over.
void CatController::CreateCat() {
    const Ref<Cat> cat = catPrefab.Spawn<Cat>(node);
    cat->SetActive(false);
    cat->KillMeAction = {this, &CatController::KillCat};
    cat->FindPairFunc = std::bind_front(&CatController::FindPairForCat, this);
    cat->MergeStartEvent.Add(this, &CatController::MergeStartHandler);
    poolCats.push_back(cat);
}

Ref<Cat> CatController::GetCat() {
    if (poolCats.empty())
        CreateCat();
    const Ref<Cat> cat = activeCats.emplace_back(poolCats.back());
    poolCats.pop_back();
    cat->SetActive(true);
    return cat;
}

Ref<Cat> CatController::ShowCreature(std::shared_ptr<CreatureItem> creatureItem, bool withPlaySound,
                                     bool spawnDiamond) {
    // Compares record pointers, so an equal copy of a record counts as another creature. One that
    // is teleporting is passed over, and its record then gets a second object.
    const auto shown = std::ranges::find_if(activeCats, [&](const Ref<Cat>& cat) {
        return cat->GetSavesCreatureItem() == creatureItem && !cat->IsTeleporting();
    });
    const Ref<Cat> cat = shown != activeCats.end() ? *shown : GetCat();
    // One that was waiting to leave for its own region may be there now.
    if (cat->GetTypeAI() == TypeAI::None) {
        cat->node->SetName(fmt::format("Creature{}", creatureItem->Id));
        cat->BecomeNewCreature(std::move(creatureItem), withPlaySound, spawnDiamond);
        CreatedNewCatEvent.Raise();
    }
    return cat;
}

void CatController::StartLightingActiveCats() {
    // The loop walks a copy of the list, so a creature may go back to the pool meanwhile without
    // upsetting the iteration. The two loops below rely on the same copy.
    for (Cat* cat : GetAllActiveCats())
        cat->StartLighting();
}

void CatController::HideAllCat(float timeHiding) {
    for (Cat* cat : GetAllActiveCats())
        cat->HideCat(timeHiding, true);
}

void CatController::DeactivateAllCats() {
    for (Cat* cat : GetAllActiveCats())
        cat->HideCat(0, false);
}

void CatController::KillCat(Cat& cat) {
    // An object that is not active has nothing to give back. Without this check a second call
    // would put it in the pool twice, and two records could then share one object.
    if (std::erase(activeCats, &cat) == 0)
        return;
    cat.Unbind();
    cat.SetActive(false);
    poolCats.push_back(&cat);
    CreatureIsRemovedEvent.Raise();
}

Ref<Cat> CatController::FindPairForCat(const Cat& whoAsks) const {
    const auto distance = [&](const Ref<Cat>& cat) { return glm::distance(cat->GetPosition(), whoAsks.GetPosition()); };
    std::vector<Ref<Cat>> candidates = activeCats;
    std::erase_if(candidates, [&](const Ref<Cat>& cat) {
        return cat == &whoAsks || cat->IsMergingCat() || cat->GetId() != whoAsks.GetId() ||
               distance(cat) > whoAsks.GetMergeReach();
    });
    if (candidates.empty())
        return nullptr;
    // Two passes make the choice steady: the first finds the smallest distance, the second takes
    // the earliest candidate within the tie. At distances of 1.005 and then 1.000 the first one
    // wins, although the other is slightly nearer.
    const float nearest = distance(std::ranges::min(candidates, {}, distance));
    return *std::ranges::find_if(candidates,
                                 [&](const Ref<Cat>& cat) { return distance(cat) - nearest < distanceTie; });
}

std::pair<Ref<Cat>, Ref<Cat>> CatController::GetPairForMerge() const {
    std::map<int, std::vector<Ref<Cat>>> kinds;
    std::vector<std::pair<Ref<Cat>, Ref<Cat>>> pairs;
    for (const Ref<Cat>& cat : activeCats) {
        if (cat->IsMergingCat() || cat->IsReadyForUpgrade())
            continue;
        std::vector<Ref<Cat>>& kind = kinds[cat->GetId()];
        kind.push_back(cat);
        // Tested for exactly two, so a kind adds one pair however many of it there are. Five
        // creatures of one id and two of another give two pairs with even odds.
        if (kind.size() == 2)
            pairs.emplace_back(kind[0], kind[1]);
    }
    if (pairs.empty())
        return {};
    return pairs[Random().Int(0, static_cast<int>(pairs.size()))];
}

int CatController::CheckNewCatId(int lastId) {
    const int nextId = lastId + 1;
    if (!FeaturingHelper::IsExperimentActive())
        return nextId;
    PlanetProgressDataWrapper& progress = CurrentPlanet().PlanetProgressData();
    const auto upgrade = progress.PlanetImprovementsData().GetImprovementData(TypeImprovement::CreatureMergeUpgrade);
    // Ids start at 0, hence the 1 taken off the count. With 13 creatures opened highestId is 12,
    // if the table goes that far, so a skip is open to a nextId of 9 at most and leads no further
    // than 10.
    const int highestId = std::clamp(progress.GetNumberOpenedCreatures() - 1, 0, GameHelper::GetMaxCreatureId());
    if (!upgrade->IsBoughtForUsing() || nextId > highestId - skipMargin)
        return nextId;
    const float threshold = 100 - upgrade->TableValue().value_or(0);
    Log::Info("A merge skips a creature unless the roll beats {}", threshold);
    // The roll runs from 0 to 100 and wins on equality. A table value of 5 makes the threshold 95,
    // which six of the 101 rolls reach.
    return threshold <= static_cast<float>(Random().Int(0, 101)) ? nextId + 1 : nextId;
}

void CatController::MergeStartHandler(Cat& catFirst, Cat& catSecond, Vec2 position) {
    const int id = CheckNewCatId(catFirst.GetId());
    const Vec3 point = CreaturesDB::IsLastCreature(id)
                           ? CatsLifeZone::GetPosition3D(CatsLifeZone::GetCenterOfZone(), EntityOrder::Cat)
                           : Vec3(position, 0);
    const auto item = std::make_shared<CreatureItem>(id, CreaturesDB::GetCreatureInfo(id).IdRegion, point, true, false);

    // The save changes in one go, so that one taken during the flight holds neither too much nor too little.
    for (const Cat* parent : {&catFirst, &catSecond}) {
        // The new creature is a mutant if either parent was. The flag is read before the parent's
        // record leaves the save.
        item->IsMutant = item->IsMutant || parent->GetSavesCreatureItem()->IsMutant;
        CurrentPlanet().PlanetResourceData().RemoveCreature(parent->GetSavesCreatureItem());
    }
    if (item->IsMutant)
        MutagenController::SetNewCreature(item);
    RecordNewCreature(item);
    // The lambda shares ownership of the item, which keeps it alive through the flight. It hangs
    // on the first creature alone, so one merge finishes once.
    catFirst.MergeEndEvent.Add(this, [this, item] { FinishMerge(item); });
}

void CatController::FinishMerge(const std::shared_ptr<CreatureItem>& newItem) {
    const Vec2 position{newItem->Position.x, newItem->Position.y};
    MergeCloudObjectsPool::GetMergeCloud()->Show(position, CreaturesDB::GetCreatureInfo(newItem->Id).ScaleFactor);
    const Ref<Cat> cat = ShowCreature(newItem, true, false);
    cat->SetArrivalEffect();
    UpgradeCreatureController::ShowUpgradeCreatureButton(cat);
    SendSpark(position);
    // With nobody listening to CatsMergedEvent, the merge enters neither the statistics nor the
    // achievements nor the running number. The number is raised before it is sent, so the first
    // merge carries 1.
    if (CatsMergedEvent.HasHandlers())
        CountMerge();
}

void CatController::CountMerge() {
    PlayerStatisticData& statistics = PlayerData::DataStatistic().PlayerStatisticData();
    ++statistics.MergesCompletedDaily;
    ++statistics.ValueOfHandMerges;
    PlayerData::DataAchievement().AddToValueOfMerges();
    CatsMergedEvent.Raise(++countMergedCats);
}
