#include "player_data/export/save_loader.h"

#include "engine/core/log.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(SaveLoader);

void SaveLoader::Initialize() {
    instance = this;
    CleanSavesItems();
}

void SaveLoader::SetActions(Callback<> continueGame, Callback<const SavesData&> savesLoaded) {
    continueGameEvent = std::move(continueGame);
    savesLoadedEvent = std::move(savesLoaded);
}

void SaveLoader::AddSaveData(std::string key, std::string value) {
    saves.savesItems.push_back({std::move(key), std::move(value)});
}

void SaveLoader::TryToCreateSaves() {
    // TODO(ui): the create dialog. Yes: Save(typed name, false). No: continueGameEvent. Both close it.
}

void SaveLoader::TryToLoadSaves() {
    // TODO(ui): the load dialog. Yes: Load(typed name). No: continueGameEvent.
}

bool SaveLoader::IsSaveExists(const std::string& fileName) {
    const auto file = SavesFile::Named(fileName);
    return file && file->Exists();
}

void SaveLoader::Save(const std::string& fileName, bool rewriteFile) {
    const auto file = SavesFile::Named(fileName);
    if (!file) {
        Log::Warning("\"{}\" is no name for an exported game", fileName);
    } else if (rewriteFile || !file->Exists()) {
        file->Write(saves);
    } else {
        // TODO(ui): the rewrite dialog. Yes: Save(fileName, true). Both buttons close it.
    }
}

void SaveLoader::Load(const std::string& fileName) {
    if (!IsSaveExists(fileName)) {
        // TODO(ui): the not-found dialog.
    } else if (const auto loaded = SavesFile::Named(fileName)->Read()) {
        savesLoadedEvent(*loaded);
    }
}
