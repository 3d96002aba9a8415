#pragma once

#include "events/saves/event_data.h"

struct GameEventSystemDataItem {
    ::TypeGameEvent TypeGameEvent = ::TypeGameEvent::ZizorUvOvovezu;
    ::EventData EventData = ::EventData();

    void Fields(Archive& a);
};

// The events' save document. A new one has a fresh record for each available event.
struct GameEventSystemData {
    GameEventSystemData() { CheckNewEventData(); }

    // Adds a record for each available event that has none. Those of retired events stay.
    void CheckNewEventData();
    // The first record of that event, or null.
    EventData* Find(TypeGameEvent type);

    std::vector<GameEventSystemDataItem> eventDatas;

    void Fields(Archive& a);
};
