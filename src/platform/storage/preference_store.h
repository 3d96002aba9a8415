#pragma once

#include "engine/core/owner.h"
#include "platform/storage/database.h"

#include <map>
#include <optional>
#include <set>
#include <string>

// Named values that are kept across runs. Changes are seen at once, and reach the disk together with the next Save.
// The store also saves by itself when the game goes to the background, and when it is closed.
class PreferenceStore : public Owner {
public:
    // A file that is there but cannot be read is never written to. Either the constructor throws StorageError, or
    // the store starts empty, holds its changes only in memory, fails every Save and names the fault in Damage().
    enum class IfUnreadable { Throw, Leave };
    explicit PreferenceStore(const std::filesystem::path& file, IfUnreadable ifUnreadable = IfUnreadable::Throw);
    ~PreferenceStore() override;

    // A key that is absent, or holds another kind of value, gives the fallback.
    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void DeleteKey(const std::string& key);
    // Spares the device id.
    void DeleteAll();

    // Writes all changes as one transaction. On StorageError the file is as it was, and the changes wait for the next.
    void Save();

    // Made with the file and kept in it, so that a copied folder keeps its save.
    std::string DeviceId() const;

    // Empty unless the file was left alone, and then the file and what is wrong with it.
    const std::string& Damage() const { return damage; }

private:
    template <class T>
    const T* Find(const std::string& key) const;
    void Set(const std::string& key, SqlValue value);
    void Open(const std::filesystem::path& file);
    void SaveWhatIsLeft();

    std::optional<Database> database;
    std::string damage;
    std::map<std::string, SqlValue> values;
    std::set<std::string> changed;
};
