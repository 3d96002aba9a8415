/*
 * Plays a short puff and recycles the objects that show it. A cloud taken from the pool stays with
 * the caller until Show has run its half second; Finish then hides it, and its callback puts it
 * back in the pool.
 */
#include "field/creatures/merge_cloud.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(MergeCloudObjectScript);
REGISTER_COMPONENT(MergeCloudObjectsPool);

namespace {

constexpr float cloudSeconds = 0.5f;
constexpr int cloudsInAdvance = 3;

} // namespace

void MergeCloudObjectScript::Show(Vec2 position, float scale) {
    node->SetPosition(position);
    node->SetScale(scale);
    // Its puffs go off whenever it is activated.
    SetActive(true);
    Tween::Call(this, cloudSeconds, &MergeCloudObjectScript::Finish);
}

void MergeCloudObjectScript::Finish() {
    SetActive(false);
    CloudShowedAction(*this);
}

void MergeCloudObjectsPool::Fields(Binder& b) {
    b("cloudPrefab", cloudPrefab);
}

void MergeCloudObjectsPool::Init() {
    current = this;
    for (int count = 0; count < cloudsInAdvance; ++count)
        Make();
}

Ref<MergeCloudObjectScript> MergeCloudObjectsPool::Take() {
    // Make appends the new cloud, so back() below is valid even when all the clouds are out.
    if (poolMergeCloudObjects.empty())
        Make();
    const Ref<MergeCloudObjectScript> cloud = poolMergeCloudObjects.back();
    poolMergeCloudObjects.pop_back();
    return cloud;
}

void MergeCloudObjectsPool::Make() {
    const auto cloud = cloudPrefab.Spawn<MergeCloudObjectScript>(node);
    cloud->SetActive(false);
    // Set once and used by each later showing. A cloud comes back only through this callback, so
    // one that is taken but never shown stays out.
    cloud->CloudShowedAction = {this,
                                [this](MergeCloudObjectScript& shown) { poolMergeCloudObjects.push_back(&shown); }};
    poolMergeCloudObjects.push_back(cloud);
}
