#pragma once

#include "events/saves/event_data_wrapper.h"
#include "events/saves/game_event_system_data.h"
#include "player_data/saving/s_player_prefs.h"

#include <map>

namespace GameEvents {

// Holds the events' document, and the wrappers through which the game reads and changes it.
class SaveManager {
public:
    // Loads the stored document, or makes a first one. Throws when one is stored that cannot be read.
    SaveManager();

    // The same wrapper every time. Null for an event without a record, or without a row in the table.
    Ref<EventDataWrapper> GetGameEventData(TypeGameEvent type);
    GeneralGameEventSystemDataWrapper& GetGeneralGeneralGameEventData() { return general; }

    void Save();
    StoredEntry GetSave();
    static void ClearData();

private:
    const GameEventSystemData& RefreshedDocument();

    GameEventSystemData document;
    GeneralGameEventSystemDataWrapper general;
    std::map<TypeGameEvent, EventDataWrapper> wrappers;
};

} // namespace GameEvents
