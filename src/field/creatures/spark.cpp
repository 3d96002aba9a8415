/*
 * Recycles the sparks that carry a merge from a creature to the level bar. GetSpark hands out an
 * active spark from the shared pool, the caller starts its move, and on arrival the merge is
 * counted and KillMeAction returns the spark to the pool. Init has to run before GetSpark, which
 * reads the shared instance.
 */
#include "field/creatures/spark.h"

#include "engine/core/random.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "field/planet_level/merge_scale_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_COMPONENT(Spark);
REGISTER_COMPONENT(SparkObjectPool);

namespace {

constexpr int sparksInAdvance = 20;
constexpr float largestScale = 1.5f;
// The leap out of the creature is this many times quicker than the flight, which bends by up to so much.
constexpr float leapHaste = 1.5f;
constexpr float mostBend = 0.5f;
constexpr float mostSpin = 1000;

} // namespace

void Spark::StartMoveFromCatAndJumpToProgress(Vec2 positionFromCat, float duration) {
    // Each call draws a new value, so the leap and the flight spin differently.
    const auto spin = [this](float seconds) { return Tween::Spin(node, Random().Float(-mostSpin, mostSpin), seconds); };
    // Read once at the start, so the flight does not follow a bar that moves later.
    const Vec2 target = MergeScaleController::ProgressPosition();
    const Vec2 bend{Random().Float(-mostBend, mostBend), Random().Float(-mostBend, mostBend)};
    // With a duration of 0.6 the leap takes 0.4 seconds and the flight 0.6, so the spark arrives
    // after 1 second.
    Tween::Sequence(this)
        .Append(Tween::MoveWorld(node, positionFromCat, duration / leapHaste).Eased(Ease::OutCubic))
        .Join(spin(duration / leapHaste))
        .Append(Tween::PathWorld(node, {(positionFromCat + target) / 2.0f + bend, target}, duration))
        .Join(spin(duration))
        .OnComplete(this, &Spark::Arrive);
}

void Spark::Arrive() {
    PlayerData::DataPlanets().GetCurrentPlanet()->PlanetLevelData().AddMerge();
    KillMeAction(*this);
}

void SparkObjectPool::Fields(Binder& b) {
    b("sparkPrefab", sparkPrefab);
}

void SparkObjectPool::Init() {
    instance = this;
    for (int count = 0; count < sparksInAdvance; ++count)
        Make();
}

Ref<Spark> SparkObjectPool::GetSpark() {
    // Checked before the pool is touched, so a refused call takes no spark out of it.
    if (!MergeScaleController::CanMergeScaleBeShowed())
        return nullptr;
    if (instance->poolSparks.empty())
        instance->Make();
    const Ref<Spark> spark = instance->poolSparks.back();
    instance->poolSparks.pop_back();
    spark->node->SetScale(Random().Float(1, largestScale));
    spark->SetActive(true);
    return spark;
}

void SparkObjectPool::Make() {
    const auto spark = sparkPrefab.Spawn<Spark>(node);
    spark->KillMeAction = {this, &SparkObjectPool::Return};
    Return(*spark);
}

void SparkObjectPool::Return(Spark& spark) {
    spark.SetActive(false);
    poolSparks.push_back(&spark);
}
