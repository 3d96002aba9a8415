#pragma once

#include "engine/core/callback.h"
#include "engine/input/pointer.h"

namespace SpaceMergeMinigame {

// Tells where in the world its part of the screen was tapped.
class ClickCatcher : public Component, public ClickHandler {
public:
    void SetCallback(Callback<Vec3> callback) { onClick = std::move(callback); }

private:
    void OnPointerClick(PointerEvent& event) override;

    Callback<Vec3> onClick;
};

// Buys a nebula's dust. Dust has no price yet, so a press does nothing and only code can buy.
class DustBuyButton : public Component {
public:
    void SetNebulaIndex(int value) { index = value; }
    int NebulaIndex() const { return index; }

    void SetBuyCallback(Callback<> callback) { onBuyCallback = std::move(callback); }
    void ForceBuy() const { onBuyCallback(); }

private:
    Callback<> onBuyCallback;
    int index = 0;
};

} // namespace SpaceMergeMinigame
