/*
 * Keeps the events' records in a plain list, searched from the front by event.
 */
#include "events/saves/game_event_system_data.h"

#include "engine/core/archive.h"
#include "events/game_event_system.h"

void GameEventSystemDataItem::Fields(Archive& a) {
    a("TypeGameEvent", TypeGameEvent)("EventData", EventData);
}

void GameEventSystemData::CheckNewEventData() {
    for (const TypeGameEvent type : GameEventSystem::GetAvailableGameEvents()) {
        // Asking first makes a second run harmless: an event that has its record gets no other.
        if (!Find(type))
            eventDatas.push_back({type, EventData(type)});
    }
}

// The pointer leads into the vector, so adding or dropping records may invalidate it.
EventData* GameEventSystemData::Find(TypeGameEvent type) {
    const auto found = std::ranges::find(eventDatas, type, &GameEventSystemDataItem::TypeGameEvent);
    return found == eventDatas.end() ? nullptr : &found->EventData;
}

void GameEventSystemData::Fields(Archive& a) {
    a("eventDatas", eventDatas);
}
