#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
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
    // One of the two pictures, which take turns: the shown region's, and the one that it changes to.
    struct Scenery {
        Ref<Image> image;
        Ref<Group> group;
        Ref<Image> planet;

        void Show(int idRegion) const;
    };

    void OnPlanetChanged();
    void RefreshParticles(int idRegion);
    void EndChange();

    Scenery shown;
    Scenery next;
    Ref<Node> gameObjectsTransform;
    Ref<Particles> particles;
    Ease easeAnimate = Ease::InOutCubic;

    Tween changingSequence;
};
