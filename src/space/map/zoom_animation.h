#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class Group;
class Particles;
class ScrollView;

// The flight out of a planet and into one: the map's scale and fades, and the stars that streak past. Both raise the
// blocker, which is the map's to lift.
class ZoomAnimation : public Component {
public:
    void Fields(Binder& b) override;

    // `onCovered` runs when the map hides what is behind it, and `onFade` when it has fully faded in.
    void ZoomOut(Callback<> onFade, Callback<> onCovered);
    void FinalizeZoomOut();

    // The sky stays up after the zoom, for as long as the planet takes to load.
    void ZoomIn(Callback<> onClose);
    void FinalizeZoomIn(Callback<> onComplete);

private:
    void StartFlight(float starSpeed);

    Ref<Node> zoomed;
    Ref<Particles> particles;
    Ref<Group> spaceCanvasGroup;
    Ref<Group> objectsCanvasGroup;
    Ref<ScrollView> scrollRect;
    Ref<Node> blocker;
    float spaceAnimationScale = 4;
    float spaceAnimationTime = 0.7f;
    Ease spaceAnimationEase = Ease::Linear;
};
