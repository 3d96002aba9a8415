#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

class Group;

// The strip of the map between the counters above and the buttons below. Its edges fade into the dark behind them, and
// between the two fades lies its clear part, where whatever the player can tap is shown.
class SpaceBand : public Component {
public:
    void Fields(Binder& b) override;

    // In the band's own space: its full width, from the top fade's lower edge to the bottom fade's upper edge.
    Rect ClearPart() const;

private:
    Ref<Node> topShade;
    Ref<Node> bottomShade;
};

// A planet, a nebula or the store ship: shown only while all of it lies in the band's clear part, so that none of it
// is ever cut by the band's edge or dimmed by its fades. Leaving the clear part, it fades out whole, and can no longer
// be tapped; it comes back once it lies well inside, so that what bobs on the line does not flicker.
class WholeInBand : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnCreate() override;
    void OnEnable() override { settled = false; }
    void OnLateUpdate() override;

    // What lies outside the clear part, in the band's space: how far, towards the nearest edge; negative inside.
    float Overhang() const;
    void Show(bool value);

    std::vector<Ref<Node>> parts; // What must show whole. Glows and rays round it are light, and may be cut.
    Ref<SpaceBand> band;
    Ref<Group> group;
    bool shown = true;
    bool settled = false; // Once it has been placed since it last came on, it fades rather than jumps.
};
