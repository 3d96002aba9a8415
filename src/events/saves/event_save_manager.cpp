/*
 * Loads the events' document, repairs it, and hands out one wrapper for each event through which
 * the game works on its record. Before each save the wrappers get to finish their pending work,
 * and only then is the document written.
 */
#include "events/saves/event_save_manager.h"

#include "events/core/game_event_db.h"
#include "player_data/constants.h"
#include "player_data/saving/save_check.h"
#include "player_data/saving/save_controller.h"

namespace GameEvents {

namespace {

// Loading, saving and clearing share this one key, so a change to it leaves earlier saves unfound.
constexpr std::string_view saveKey = Constants::PrefsGameEventSystemDataSaveKey;

} // namespace

SaveManager::SaveManager() {
    if (auto stored = SaveController::LoadPrefData<GameEventSystemData>(saveKey))
        document = std::move(*stored);
    // Adding comes before mending, so that new records pass the same checks. Both finish before
    // the first wrapper is made from a record.
    document.CheckNewEventData();
    SaveCheck::Mend(document);
}

Ref<EventDataWrapper> SaveManager::GetGameEventData(TypeGameEvent type) {
    EventData* const record = document.Find(type);
    const GameEventDBItem* const row = GameEventDB::GetGameEvent(type);
    // For an event already in the map, try_emplace builds nothing and gives the wrapper that is
    // there. Map entries do not move, so the pointer outlives later insertions.
    return record && row ? &wrappers.try_emplace(type, *record, *row).first->second : nullptr;
}

void SaveManager::Save() {
    SaveController::SavePrefData(saveKey, RefreshedDocument());
}

StoredEntry SaveManager::GetSave() {
    return SaveController::GetSaves(saveKey, RefreshedDocument());
}

void SaveManager::ClearData() {
    SaveController::SavePrefData(saveKey, GameEventSystemData());
}

const GameEventSystemData& SaveManager::RefreshedDocument() {
    // Without this pass, whatever a wrapper still holds back until PreSaveProcess would be absent
    // from the save.
    for (auto& [type, wrapper] : wrappers)
        wrapper.PreSaveProcess();
    return document;
}

} // namespace GameEvents
