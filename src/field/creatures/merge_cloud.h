#pragma once

#include "engine/core/callback.h"
#include "engine/scene/layout.h"

// The puff in which a merged creature appears, on any planet. Its layout is field/merge_cloud.
class MergeCloudObjectScript : public Component {
public:
    // At the feet of the new creature, and at its scale.
    void Show(Vec2 position, float scale);
    // Called when it has played, and is hidden again.
    Callback<MergeCloudObjectScript&> CloudShowedAction;

private:
    void Finish();
};

// Keeps clouds for reuse, as the children of its node. It never runs out.
class MergeCloudObjectsPool : public Component {
public:
    void Fields(Binder& b) override;

    // Makes this the pool of the planet's field, which GetMergeCloud draws from.
    void Init();
    static Ref<MergeCloudObjectScript> GetMergeCloud() { return current->Take(); }
    // For a field that has a pool of its own; it needs no Init. Call Show on the cloud.
    Ref<MergeCloudObjectScript> Take();

private:
    void Make();

    static inline Ref<MergeCloudObjectsPool> current;

    Layout cloudPrefab{"field/merge_cloud"};
    std::vector<Ref<MergeCloudObjectScript>> poolMergeCloudObjects;
};
