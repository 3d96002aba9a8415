#pragma once

#include "engine/core/event.h"
#include "engine/scene/layout.h"
#include "engine/tween/tween.h"

class Particles;

// The scenery behind the field, and its zoom from one region to another: out to a higher one, and in to a lower.
class BackGroundChangerScript : public Component {
public:
    void Fields(Binder& b) override;
    void Init();

    // Call it while the planet's current region is still the old one.
    void StartChangeRegion(int newIdRegion, bool withAnim, float timeAnim);
    // The end of an animated change. Its handlers are dropped afterwards.
    Event<> BackGroundChangedEvent;

private:
    // One of the two pictures: the shown region's, and the one that it changes to.
    struct Scenery {
        Ref<Image> image;
        Ref<Group> group;
        Ref<Image> planet;

        void Show(int idRegion) const;
        void Pose(float scale, float alpha) const;
    };

    void Rest(int idRegion);
    void RefreshParticles(int idRegion);
    void EndChange(int idRegion);

    Scenery shown;
    Scenery next;
    Ref<Node> gameObjectsTransform;
    Layout particlesPrefab;
    Ease easeAnimate = Ease::InOutSine;

    Ref<Particles> particles;
    int lastParticlePlanetId = -1;
    Tween changingSequence;
};
