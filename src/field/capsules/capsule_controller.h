#pragma once

#include "field/capsules/capsule.h"
#include "field/items/field_item_controller.h"

class PlanetItemWrapper;

// The capsules on the field.
class CapsuleController : public FieldItemController {
public:
    void Fields(Binder& b) override;
    void Init() { Stock(capsulePrefab, numberOfCapsules); }

    // Does nothing for a capsule that is on the field already.
    void SendCapsule(int indexCapsule, Vec3 position, bool withAnim);
    // Where a capsule is touched, around its foot.
    Rect TouchedAround() { return FieldItemController::TouchedAround(capsulePrefab); }
    void OpenCapsule(Capsule& capsule) { Open(capsule); }
    void HideCapsules(float seconds) { HideAll(seconds); }
    void DeactivateAllCapsules() { HideAll(0); }

    // The oldest first; and any one that is not blocked, or null.
    std::vector<Ref<Capsule>> GetActiveCapsules() const;
    Ref<Capsule> GetRandomCapsule() const;

    // The current planet, the capsule's index and where it lay.
    Event<Ref<PlanetItemWrapper>, int, Vec3> CapsuleOpenedEvent;

private:
    void ReportOpened(const FieldItem& item) override;

    Layout capsulePrefab;
    int numberOfCapsules = 10;
};
