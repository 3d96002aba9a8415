#pragma once

#include "engine/core/archive.h"
#include "player_data/saving/s_player_prefs.h"

#include <optional>
#include <stdexcept>
#include <string>

// Keeps records as JSON documents in the enciphering store, whose typed getters and setters it also offers.
class SaveController : public SPlayerPrefs {
public:
    // False when the disk refuses. Inside a Transaction only the transaction's own answer counts.
    template <class T>
    static bool SavePrefData(std::string_view prefKey, const T& record) {
        return SaveJson(prefKey, Archive::Write(record));
    }

    // Nothing only when the key is absent. A document that is there but cannot be read throws, so that it is never
    // taken for a new player's and overwritten.
    template <class T>
    static std::optional<T> LoadPrefData(std::string_view prefKey) {
        const std::optional<std::string> json = LoadJson(prefKey);
        if (!json)
            return std::nullopt;
        try {
            std::optional<T> record(std::in_place);
            Archive::Read(*json, *record);
            return record;
        } catch (const std::runtime_error& error) {
            ThrowUnreadable(prefKey, error.what());
        }
    }

    // The same two for a document's plain text.
    static bool SaveJson(std::string_view prefKey, std::string_view json);
    static std::optional<std::string> LoadJson(std::string_view prefKey);

    static bool HasSaveGame(std::string_view prefKey) { return HasKey(prefKey); }
    static void DeleteSaveGame();

    // What SavePrefData would store, for the export tool.
    template <class T>
    static StoredEntry GetSaves(std::string_view prefKey, const T& record) {
        return GetEncryptSave(prefKey, Archive::Write(record));
    }
    // The four stored documents as one UTF-8 text, to attach to a report.
    static std::string GetSaveBytes();

private:
    [[noreturn]] static void ThrowUnreadable(std::string_view prefKey, std::string_view reason);
};
