#pragma once

#include "engine/scene/node.h"

#include <optional>

// Turns a swipe over the field into a change of region: down for the next, up for the one before. It wakes after the
// first change that the player has made with a button.
class SwipeRegionController : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    // Sets a flag a little later, unless the same scope is used again or ended first.
    void SetLater(bool& flag, bool value, float seconds, Scope& scope);
    bool IsAllowed() const;
    void Swipe(bool upward);

    float swipeDistance = 50; // Screen pixels.

    std::optional<float> startY; // Of the touch, if it began while swipes were allowed.
    bool isSettled = false;
    bool isTapping = false;
    bool isMerging = false;
    Scope settling;
    Scope tapping;
    Scope merging;
};
