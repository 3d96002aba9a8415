#pragma once

#include <optional>

#include "events/type_game_event.h"
#include "store/chests/flying_chest.h"

// The video chest of an event's field, which flies only when it is asked to. Its layout is events/offers/flying_chest.
class VAChestEventGameObject : public FlyingChest {
public:
    // A second call does nothing.
    void Init(TypeGameEvent event);
    // Does nothing within half a minute of the last flight's start, or before Init.
    void ShowChest();

private:
    void OnCaught() override;
    // The space map covers the field.
    void CancelAnimatedChest();

    std::optional<TypeGameEvent> typeGameEvent;
    double lastTimeChestShown = 0;
};
