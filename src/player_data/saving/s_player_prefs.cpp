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
#include <memory>

namespace {

// The text of a write beside the game that has not yet landed: the last one handed to the writer for its key, shared
// with the writer rather than copied, and the number of that write.
struct Unlanded {
    std::shared_ptr<const std::string> text;
    uint64_t write = 0;
};

// The unlanded texts, by key. The store holds them only once they are on the disk, so until then a read of such a key
// is answered from here, and no read waits for the writer. A text goes when its write lands, on the disk or refused,
// and when its key is changed again, which the store then holds. They are the store's that was given them: one that
// goes, as at a restart, takes the writes that never landed with it.
std::map<std::string, Unlanded, std::less<>>& UnlandedTexts() {
    static Life givenTo;
    static std::map<std::string, Unlanded, std::less<>> texts;
    if (const PreferenceStore& store = Services::Preferences(); !givenTo.Is(&store)) {
        givenTo = Life(&store);
        texts.clear();
    }
    return texts;
}

const Unlanded* UnlandedText(std::string_view key) {
    const auto& texts = UnlandedTexts();
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

void ForgetUnlanded(std::string_view key) {
    auto& texts = UnlandedTexts();
    if (const auto found = texts.find(key); found != texts.end())
        texts.erase(found);
}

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
        if (!before.contains(name))
            before.emplace(name, Before(key, name));
        ForgetUnlanded(key);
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
    // What a read of the key gave before: a text still being written beside the game, once taken back, is the store's
    // own change, so that it stays what is read and reaches the disk whichever way that write goes.
    std::optional<std::string> Before(std::string_view key, const std::string& name) const {
        if (const Unlanded* unlanded = UnlandedText(key))
            return SPlayerPrefs::Encrypt(*unlanded->text);
        return store.HasKey(name) ? std::optional(store.GetString(name)) : std::nullopt;
    }

    bool isBeside;
    std::map<std::string, std::string> texts;
    PreferenceStore& store = Services::Preferences();
    std::map<std::string, std::optional<std::string>> before;
    std::map<std::string, std::string> set;
};

} // namespace

std::string SPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    if (const Unlanded* unlanded = UnlandedText(key))
        return *unlanded->text;
    return Decrypt(Services::Preferences().GetString(GetEncryptKey(key))).value_or(std::string(defaultValue));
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
    return UnlandedText(key) || Services::Preferences().HasKey(GetEncryptKey(key));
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
    static uint64_t writes = 0;
    const uint64_t write = ++writes;
    Changes changes(true);
    sets();
    std::map<std::string, std::shared_ptr<const std::string>> texts;
    std::vector<std::string> keys;
    for (auto& [key, text] : changes.TakeTexts()) {
        keys.push_back(key);
        const auto& shared = texts[key] = std::make_shared<const std::string>(std::move(text));
        UnlandedTexts().insert_or_assign(key, Unlanded{shared, write});
    }
    Services::Preferences().SaveBeside(
        [texts = std::move(texts), encipherer = Encipherer::OfThisDevice()] {
            PreferenceStore::Rows rows;
            for (const auto& [key, text] : texts)
                rows.emplace(encipherer.Name(key), encipherer.Value(*text));
            return rows;
        },
        [keys = std::move(keys), write, landed = std::move(landed)](bool isOnDisk) {
            for (const std::string& key : keys) {
                if (const Unlanded* unlanded = UnlandedText(key); unlanded && unlanded->write == write)
                    ForgetUnlanded(key);
            }
            landed(isOnDisk);
        });
}

void SPlayerPrefs::DeleteKey(std::string_view key) {
    ForgetUnlanded(key);
    Services::Preferences().DeleteKey(GetEncryptKey(key));
}

void SPlayerPrefs::DeleteAll() {
    UnlandedTexts().clear();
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
