#pragma once

#include "engine/scene/component.h"
#include "player_data/export/saves_file.h"

class SaveLoaderDialog;

// A tester's tool that copies the game to a file and reads such a file back. No screen of the game holds it.
class SaveLoader : public Component {
public:
    // The one that ran Initialize.
    static Ref<SaveLoader> Instance() { return instance; }
    void Initialize();
    // What happens when the tester declines a dialog, and when a file has been read.
    void SetActions(Callback<> continueGame, Callback<const SavesData&> savesLoaded);

    // What the next export will hold. PlayerData::SafeWithSaveLoaderPlugin fills it.
    void CleanSavesItems() { saves = {}; }
    void AddSaveData(std::string key, std::string value);

    // Each asks for a name first.
    void TryToCreateSaves();
    void TryToLoadSaves();

    // A name that is empty, or holds a separator or "..", is refused.
    static bool IsSaveExists(const std::string& fileName);
    void Save(const std::string& fileName, bool rewriteFile);
    void Load(const std::string& fileName);

private:
    static inline Ref<SaveLoader> instance;

    Callback<> continueGameEvent;
    Callback<const SavesData&> savesLoadedEvent;
    Ref<SaveLoaderDialog> loadDialog;
    SavesData saves;
};
