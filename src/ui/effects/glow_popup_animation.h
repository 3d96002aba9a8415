#pragma once

#include "engine/scene/node.h"

class Image;

// Rays that turn and breathe behind a prize.
class GlowPopupAnimation : public Component {
public:
    void Fields(Binder& b) override;

protected:
    void OnStart() override;

private:
    Ref<Image> glowWithRaysImage;
};

// The same, with white rays that turn the other way.
class RewardGlowPopupAnimation : public GlowPopupAnimation {
public:
    void Fields(Binder& b) override;

private:
    void OnStart() override;

    Ref<Image> glowWithRaysWhiteImage;
};
