#pragma once

#include "engine/core/callback.h"
#include "engine/scene/layout.h"

// Leaps out of a merge and flies into the planet's level bar. Its arrival is what adds the merge to the level.
class Spark : public Component {
public:
    // From where it is to that point, and then to the bar in `duration` seconds.
    void StartMoveFromCatAndJumpToProgress(Vec2 positionFromCat, float duration);
    // Called when it has arrived.
    Callback<Spark&> KillMeAction;

private:
    void Arrive();
};

// Keeps sparks for reuse, as the children of its node. It never runs out.
class SparkObjectPool : public Component {
public:
    void Fields(Binder& b) override;
    void Init();

    // Null while the level bar may not be shown.
    static Ref<Spark> GetSpark();

private:
    void Make();
    void Return(Spark& spark);

    static inline Ref<SparkObjectPool> instance;

    Layout sparkPrefab;
    std::vector<Ref<Spark>> poolSparks;
};
