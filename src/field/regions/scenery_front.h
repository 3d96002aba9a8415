#pragma once

#include "engine/scene/component.h"

#include <string>

class Image;

// What stands nearest in a region's picture, drawn at the display's foot however tall the display is, while the
// picture's ground goes on above it. It is the picture's own sprite with "_front" after its name, where there is one,
// and follows whatever the picture shows and how faded it is.
class SceneryFront : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnLateUpdate() override;

    Ref<Image> picture;
    Ref<Image> front;
    std::string shownName;
};
