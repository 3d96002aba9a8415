#pragma once

#include "engine/scene/component.h"

class Image;

// The ground below a region's picture, where the display is taller than the picture: the picture's own foot, mirrored,
// so that the grass runs on without a seam. It follows whatever the picture shows and how faded it is.
class SceneryFoot : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnLateUpdate() override;

    Ref<Image> picture;
    Ref<Image> mirror;
};
