#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "events/type_game_event.h"

#include <vector>

class Image;
class SpaceMap;

// Stands in for an event's reward planet until the player owns it: dark while the event sleeps, lit while it runs, and
// the planet itself behind a cloud once the score is enough.
class Nebula : public Component {
public:
    void Fields(Binder& b) override;

    void Init();
    void ClickNebula();

private:
    void OnEnable() override { Draw(); }
    void Draw();
    int PlanetId() const;
    bool CanBeWon() const;

    Ref<SpaceMap> spaceMap;
    Ref<Node> body;
    Ref<Image> nebulaImage;
    Ref<Node> cloudImage;
    Ref<Node> lockObject;
    TypeGameEvent gameEventType = TypeGameEvent::ZizorUvOvovezu;
    Sprite runningSprite;
    bool isEventInProgress = false;
};

// All the nebulas below its node.
class GameEventNebulasZone : public Component {
public:
    void Init();
};
