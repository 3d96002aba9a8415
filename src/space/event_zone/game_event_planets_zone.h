#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "events/type_game_event.h"

#include <optional>

class Image;
class Text;

// The planet of the running event, with its name.
class GameEventPlanet : public Component {
public:
    void Fields(Binder& b) override;

    void Init(TypeGameEvent type);

private:
    void RefreshNYSkin();

    Ref<Text> namePlanet;
    Ref<Image> planetImage;
};

// The place on the map where events happen: the running one's planet, or asteroids while there is none. It shows what
// ran when the events were started, and does not follow the seasons after that.
class GameEventPlanetsZone : public Component {
public:
    void Fields(Binder& b) override;

    void Init(Callback<TypeGameEvent> openPlanet);
    std::optional<TypeGameEvent> ShownEvent() const { return shownEvent; }

    void ClickPlanet();
    void ClickAsteroids();

private:
    Ref<Node> asteroidsObject;
    Ref<GameEventPlanet> eventPlanet;
    Callback<TypeGameEvent> openPlanetCallback;
    std::optional<TypeGameEvent> shownEvent;
};
