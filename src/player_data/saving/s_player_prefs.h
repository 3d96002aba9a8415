#pragma once

#include "platform/storage/cipher.h"

#include <functional>
#include <map>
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
// value is enciphered. Each read deciphers, so callers keep what they have read; each write is given to the store's
// writer, which writes beside the game, so that no frame waits for the disk.
class SPlayerPrefs {
public:
    // An entry that is absent or unreadable gives the default.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static bool HasKey(std::string_view key);

    // Each of these is one write, as a Transaction. False when the store was left alone; the entry then stays as it
    // was.
    static bool SetString(std::string_view key, std::string_view value);
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetBool(std::string_view key, bool value);

    // Makes one write of all that `sets` sets, which lands after the writes given before it: the store holds all of
    // it at once, or on false none of it. One that the disk refuses is taken back as it lands, all but a key changed
    // again meanwhile, and `landed`, if given, is told on a later frame whether it is on the disk.
    static bool Transaction(const std::function<void()>& sets, std::function<void(bool isOnDisk)> landed = nullptr);
    // The same, but only the texts are taken on this frame: enciphering them happens beside the game too, and the
    // store holds them once `landed` says that they are on the disk. Until that write lands, a read of such a key gives
    // the text handed to the writer, so that no read waits for the disk; a change of it made meanwhile wins, and a
    // write that the disk refuses is taken back as it lands. Writes land in the order given.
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
