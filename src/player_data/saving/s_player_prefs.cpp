#include "player_data/saving/s_player_prefs.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/device/device_service.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/storage/cipher.h"
#include "platform/storage/preference_store.h"
#include "player_data/saving/utf16.h"

#include <map>

namespace {

// The changes of one transaction. Unless they were given to the writer, they are taken back when it ends: left in the
// store, they would reach the disk with somebody else's write. Those that the disk refuses are taken back as they land,
// but for a key changed again since.
class Changes {
public:
    // Beside the game, the texts are only collected, to be enciphered and written on the writer's thread.
    explicit Changes(bool isBeside = false) : isBeside(isBeside) { open = this; }
    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;
    ~Changes() {
        open = nullptr;
        for (auto& [name, value] : before)
            value ? store.SetString(name, std::move(*value)) : store.DeleteKey(name);
    }

    void Set(std::string_view key, std::string_view text) {
        if (isBeside) {
            texts.insert_or_assign(std::string(key), std::string(text));
            return;
        }
        auto [name, value] = SPlayerPrefs::GetEncryptSave(key, text);
        before.try_emplace(name, store.HasKey(name) ? std::optional(store.GetString(name)) : std::nullopt);
        set.insert_or_assign(name, value);
        store.SetString(name, std::move(value));
    }

    bool Write(std::function<void(bool isOnDisk)> landed) {
        try {
            store.Save([before = before, set = std::move(set), landed = std::move(landed)](bool isOnDisk) {
                PreferenceStore& store = Services::Preferences();
                for (const auto& [name, value] : isOnDisk ? decltype(before)() : before) {
                    if (store.GetString(name) == set.at(name))
                        value ? store.SetString(name, *value) : store.DeleteKey(name);
                }
                if (landed)
                    landed(isOnDisk);
            });
        } catch (const StorageError& error) {
            Log::Warning("Could not save: {}", error.what());
            return false;
        }
        before.clear();
        return true;
    }

    // The collected texts, by key.
    std::map<std::string, std::string> TakeTexts() { return std::exchange(texts, {}); }

    static inline Changes* open = nullptr;

private:
    bool isBeside;
    std::map<std::string, std::string> texts;
    PreferenceStore& store = Services::Preferences();
    std::map<std::string, std::optional<std::string>> before;
    std::map<std::string, std::string> set;
};

// The keys of writes beside the game that have not yet landed, with how many there are of each. The store holds
// their texts only once they are on the disk, so a read of such a key waits for them; no other read waits. They are
// the store's that was given them: one that goes, as at a restart, takes the writes that never landed with it.
std::map<std::string, int, std::less<>>& WrittenBeside(const PreferenceStore& store) {
    static Life givenTo;
    static std::map<std::string, int, std::less<>> keys;
    if (!givenTo.Is(&store)) {
        givenTo = Life(&store);
        keys.clear();
    }
    return keys;
}

PreferenceStore& Settled(std::string_view key) {
    PreferenceStore& store = Services::Preferences();
    if (WrittenBeside(store).contains(key))
        store.SettleSaves();
    return store;
}

} // namespace

std::string SPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Decrypt(Settled(key).GetString(GetEncryptKey(key))).value_or(std::string(defaultValue));
}

int SPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return ParseNumber<int>(Trim(GetString(key))).value_or(defaultValue);
}

float SPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    // Commas can only be separators of digit groups.
    return ParseNumber<float>(Trim(ReplaceAll(GetString(key), ",", ""))).value_or(defaultValue);
}

bool SPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    const std::string text = GetString(key);
    return EqualsIgnoringCase(Trim(text), "true") || (defaultValue && !EqualsIgnoringCase(Trim(text), "false"));
}

bool SPlayerPrefs::HasKey(std::string_view key) {
    return Settled(key).HasKey(GetEncryptKey(key));
}

bool SPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    return Transaction([&] { Changes::open->Set(key, value); });
}

bool SPlayerPrefs::SetInt(std::string_view key, int value) {
    return SetString(key, std::to_string(value));
}

bool SPlayerPrefs::SetFloat(std::string_view key, float value) {
    return SetString(key, fmt::format("{}", value));
}

bool SPlayerPrefs::SetBool(std::string_view key, bool value) {
    return SetString(key, value ? "True" : "False");
}

bool SPlayerPrefs::Transaction(const std::function<void()>& sets, std::function<void(bool isOnDisk)> landed) {
    if (Changes::open) {
        if (landed)
            throw std::logic_error("Only the outermost transaction is told how its write went.");
        sets();
        return true;
    }
    Changes changes;
    sets();
    return changes.Write(std::move(landed));
}

void SPlayerPrefs::TransactionBeside(const std::function<void()>& sets, std::function<void(bool isOnDisk)> landed) {
    if (Changes::open)
        throw std::logic_error("A write beside the game cannot be part of another transaction.");
    Changes changes(true);
    sets();
    std::map<std::string, std::string> texts = changes.TakeTexts();
    std::vector<std::string> keys;
    for (const auto& [key, text] : texts) {
        keys.push_back(key);
        ++WrittenBeside(Services::Preferences())[key];
    }
    Services::Preferences().SaveBeside(
        [texts = std::move(texts), encipherer = Encipherer::OfThisDevice()] {
            PreferenceStore::Rows rows;
            for (const auto& [key, text] : texts)
                rows.emplace(encipherer.Name(key), encipherer.Value(text));
            return rows;
        },
        [keys = std::move(keys), landed = std::move(landed)](bool isOnDisk) {
            for (const std::string& key : keys) {
                auto& writtenBeside = WrittenBeside(Services::Preferences());
                if (const auto found = writtenBeside.find(key); found != writtenBeside.end() && --found->second == 0)
                    writtenBeside.erase(found);
            }
            landed(isOnDisk);
        });
}

void SPlayerPrefs::DeleteKey(std::string_view key) {
    Services::Preferences().DeleteKey(GetEncryptKey(key));
}

void SPlayerPrefs::DeleteAll() {
    Services::Preferences().DeleteAll();
}

bool SPlayerPrefs::Save() {
    try {
        Services::Preferences().Save();
        return true;
    } catch (const StorageError& error) {
        Log::Warning("Could not save: {}", error.what());
        return false;
    }
}

Encipherer Encipherer::OfThisDevice() {
    const AppSettings& settings = Services::Settings();
    return {.salt = settings.saveSalt,
            .deviceId = Services::Device().Id(),
            .key = settings.saveKey,
            .vector = settings.saveVector};
}

std::string Encipherer::Name(std::string_view key) const {
    return Cipher::Md5Hex(std::string(key) + salt + deviceId);
}

std::string Encipherer::Value(std::string_view text) const {
    return Cipher::ToBase64(Cipher::DesEncrypt(ToUtf16(text), key, vector));
}

std::string SPlayerPrefs::GetEncryptKey(std::string_view key) {
    return Encipherer::OfThisDevice().Name(key);
}

std::string SPlayerPrefs::Encrypt(std::string_view text) {
    return Encipherer::OfThisDevice().Value(text);
}

std::optional<std::string> SPlayerPrefs::Decrypt(std::string_view stored) {
    const AppSettings& settings = Services::Settings();
    const auto enciphered = Cipher::FromBase64(stored);
    const auto bytes =
        enciphered ? Cipher::DesDecrypt(*enciphered, settings.saveKey, settings.saveVector) : std::nullopt;
    return bytes ? FromUtf16(*bytes) : std::nullopt;
}

StoredEntry SPlayerPrefs::GetEncryptSave(std::string_view prefKey, std::string_view prefStr) {
    return {GetEncryptKey(prefKey), Encrypt(prefStr)};
}
