/*
 * Puts capsules on the field by their index, gives access to those shown, and reports an opened
 * one together with the current planet.
 */
#include "field/capsules/capsule_controller.h"

#include "engine/core/random.h"
#include "engine/scene/binder.h"
#include "field/items/current_field.h"

REGISTER_COMPONENT(CapsuleController);

void CapsuleController::Fields(Binder& b) {
    FieldItemController::Fields(b);
    b("capsulePrefab", capsulePrefab)("numberOfCapsules", numberOfCapsules);
}

void CapsuleController::SendCapsule(int indexCapsule, Vec3 position, bool withAnim) {
    if (!IsShown(indexCapsule))
        Take(capsulePrefab).As<Capsule>()->Show(indexCapsule, position, withAnim);
}

std::vector<Ref<Capsule>> CapsuleController::GetActiveCapsules() const {
    std::vector<Ref<Capsule>> capsules;
    for (const Ref<FieldItem>& item : ActiveItems())
        capsules.push_back(item.As<Capsule>());
    return capsules;
}

Ref<Capsule> CapsuleController::GetRandomCapsule() const {
    std::vector<Ref<Capsule>> ready = GetActiveCapsules();
    // A blocked capsule is still falling or already has the pin over it, so it must not be picked
    // for a burst.
    std::erase_if(ready, [](const Ref<Capsule>& capsule) { return capsule->IsBlocked(); });
    // The upper bound is not drawn itself: with 3 capsules ready the index is 0, 1 or 2.
    return ready.empty() ? nullptr : ready[Random().Int(0, static_cast<int>(ready.size()))];
}

void CapsuleController::ReportOpened(const FieldItem& item) {
    // Passes on the node's depth too, which the two-dimensional position leaves out.
    CapsuleOpenedEvent.Raise(&CurrentField::Planet(), item.Index(), Vec3(item.node->Position(), item.node->Z()));
}
