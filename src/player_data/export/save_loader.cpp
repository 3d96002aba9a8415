/*
 * Collects key and value pairs and writes them to a named file, or reads such a file and hands its
 * contents to a callback. The dialogs supply the name and call Save or Load, which can also be
 * called directly. SetActions has to come before the dialogs are opened, because they take
 * continueGameEvent as it is then.
 */
#include "player_data/export/save_loader.h"

#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "player_data/export/save_loader_dialog.h"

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
    const auto dialog = SaveLoaderDialog::Open("create");
    // Passing false makes an existing file lead to the rewrite question instead of being replaced.
    dialog->YesEvent.Add(this, [this, dialog] { Save(dialog->TypedName(), false); });
    dialog->NoEvent.Add(continueGameEvent);
}

void SaveLoader::TryToLoadSaves() {
    loadDialog = SaveLoaderDialog::Open("load");
    loadDialog->YesEvent.Add(this, [this] { Load(loadDialog->TypedName()); });
    loadDialog->NoEvent.Add(continueGameEvent);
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
        // Saying yes comes back to Save with true, which skips the check. The name is captured by
        // value, as it must outlast this call.
        SaveLoaderDialog::Open("rewrite")->YesEvent.Add(this, [this, fileName] { Save(fileName, true); });
    }
}

void SaveLoader::Load(const std::string& fileName) {
    if (!IsSaveExists(fileName)) {
        SaveLoaderDialog::Open("not_found");
    } else if (const auto loaded = SavesFile::Named(fileName)->Read()) {
        // Load may have been called without a dialog.
        if (loadDialog)
            loadDialog->Close();
        savesLoadedEvent(*loaded);
    }
}
