#pragma once

#include "player_data/records/history_save_data.h"
#include "player_data/records/save_data.h"

#include <functional>
#include <optional>

// Owns the player's two documents, and loads and stores them together with the game events' and the experiments'.
class SaveManagerBase {
public:
    virtual ~SaveManagerBase() = default;

    // Throws when a document is there but cannot be read. Only an absent one starts a new player.
    virtual void Load();
    // Stamps the save with its time and number, and stores it.
    virtual void Save(bool forceSaveToCloud);

    // Stores the four documents in one write, so that they are always of one moment. False when the disk refuses.
    bool SafeSave();
    // The same write beside the game: the documents are made on this frame, and `landed` is told on a later one
    // whether they reached the disk.
    void SafeSaveBeside(std::function<void(bool isOnDisk)> landed);
    // Hands them to the export tool instead.
    void SaveWithSaveLoaderPlugin() const;

    // What a new player starts with.
    static void SetDefaultSettings(::SaveData& saveData);
    static std::optional<::SaveData> LoadPlayerSaveData();
    static ::HistorySaveData LoadHistorySaveData();
    // The one that was saved more often.
    static const ::SaveData& GetActualSave(const ::SaveData& current, const ::SaveData& fromCloud);

    ::SaveData SaveData;
    ::HistorySaveData HistorySaveData;

protected:
    static ::SaveData NewPlayer();
    // Loads all but the main document.
    void LoadCompanions();

private:
    // Hands the four documents to the transaction that is open.
    void StoreDocuments() const;
};

// The game's save manager: a forced save also goes to a slot of the games service.
class SaveManagerAndroid final : public SaveManagerBase {
public:
    void Save(bool forceSaveToCloud) override;
};

// For a platform whose cloud is a key-value store that mirrors the preferences by itself.
class SaveManagerIOS final : public SaveManagerBase {
public:
    void Load() override;
    // Starts the player over.
    void ClearICloud();
};
