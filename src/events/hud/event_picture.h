#pragma once

#include "engine/scene/component.h"

#include <string>

// Makes its node's image show a picture of the event whose content is loaded: <EventPicture asset="AmberIcon"/>. The
// names are those of EventAssetsDB and of its coins. Until there is content, the image keeps the sprite it has.
class EventPicture : public Component {
public:
    void Fields(Binder& b) override;

private:
    void OnEnable() override;

    std::string asset;
};
