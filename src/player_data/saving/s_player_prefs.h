#pragma once

#include "platform/storage/cipher.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// An entry as the device's store holds it: its name, and its enciphered value.
using StoredEntry = std::pair<std::string, std::string>;

// What enciphers entries for this device, taken whole so that it can work on any thread.
struct Encipherer {
    std::string salt;
    std::string deviceId;
    Cipher::Block key{};
    Cipher::Block vector{};

    static Encipherer OfThisDevice();
    std::string Name(std::string_view key) const;
    std::string Value(std::string_view text) const;
};

// The preference store, with nothing kept in the clear: a name is a digest of its key, bound to this device, and a
// value is enciphered. Each read deciphers and each write goes to disk, so callers keep what they have read.
class SPlayerPrefs {
public:
    // An entry that is absent or unreadable gives the default.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static bool HasKey(std::string_view key);

    // Each of these writes to disk. False when the disk refuses; the entry then stays as it was.
    static bool SetString(std::string_view key, std::string_view value);
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetBool(std::string_view key, bool value);

    // Makes one write of all that `sets` sets: afterwards the store holds all of it, or on false none of it. It
    // waits for the writes beside the game before it, so that it never lands before them.
    static bool Transaction(const std::function<void()>& sets);
    // The same, but only the texts are taken on this frame: enciphering and writing them happen beside the game, and
    // the store holds them once `landed` says that they are on the disk. Writes land in the order given.
    static void TransactionBeside(const std::function<void()>& sets, std::function<void(bool isOnDisk)> landed);

    // Deleting reaches the disk with the next write. DeleteAll also removes what others keep in the clear.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    // The stored form. Decrypt gives nothing for a text that Encrypt did not make.
    static std::string GetEncryptKey(std::string_view key);
    static std::string Encrypt(std::string_view text);
    static std::optional<std::string> Decrypt(std::string_view stored);
    static StoredEntry GetEncryptSave(std::string_view prefKey, std::string_view prefStr);
};
