#pragma once

#include "store/chests/flying_chest.h"

// The planet's video chest, which flies every few minutes while a video is ready.
class VAChestGameObject : public FlyingChest {
public:
    // Null without a main screen.
    static Ref<VAChestGameObject> Instance() { return instance; }

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDisable() override { CancelFlight(); }
    void Rest() override;
    void OnCaught() override;
    void CancelFlight();
    void CheckReadyAfterMerge();

    static inline Ref<VAChestGameObject> instance;

    // The wait for the next flight, in server seconds.
    double lastTime = 0;
    float delayTime = 0;
    bool readyToUse = false;
    bool isExp = false;
};
