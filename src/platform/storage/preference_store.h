#pragma once

#include "engine/core/owner.h"
#include "platform/answer.h"
#include "platform/storage/database.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Named values that are kept across runs. Changes are seen at once, and reach the disk together with the next Save.
// The store also saves by itself when the game goes to the background, and when it is closed.
class PreferenceStore : public Owner {
public:
    // A file that is there but cannot be read is never written to. Either the constructor throws StorageError, or
    // the store starts empty, holds its changes only in memory, fails every Save and names the fault in Damage().
    enum class IfUnreadable { Throw, Leave };
    // Its writer is a lane in that mode.
    explicit PreferenceStore(const std::filesystem::path& file, IfUnreadable ifUnreadable = IfUnreadable::Throw,
                             LaneMode writes = LaneMode::WhenDone);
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

    // Writes all changes as one transaction, after the writes beside the game given before it. On StorageError the
    // file is as it was, and the changes wait for the next.
    void Save();

    // Values to store under their names.
    using Rows = std::map<std::string, std::string>;
    // Writes what `make` gives in one transaction, beside the game, so that neither making the rows nor the disk holds
    // up a frame. Writes end in the order they were given; one that waits while another is written takes in any given
    // after it, and is then written as one. `landed` runs on a later frame, told whether the rows are on the disk, and
    // the store holds them from then on. `make` runs on the writer's thread: it must use only what it was given.
    void SaveBeside(std::function<Rows()> make, std::function<void(bool isOnDisk)> landed);
    // Waits for every write given so far, so that the store holds what reached the disk. Their `landed` still waits
    // for the next frame.
    void SettleSaves();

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
    struct Written {
        Rows rows;
        bool isOnDisk = false;
        std::string error;
        std::vector<std::function<void(bool)>> landed;
    };
    // On the writer's thread.
    void WriteWaiting();
    // On the game's thread: the store takes what was written, and then tells those that wait.
    void Adopt();
    void AdoptWritten(); // With writtenUse held.
    void Land();

    std::optional<Database> database;
    std::mutex databaseUse;
    struct Waiting {
        std::vector<std::function<Rows()>> makes;
        std::vector<std::function<void(bool)>> landed;
    };
    std::optional<Waiting> waiting;
    std::mutex waitingUse;
    std::vector<Written> written; // Not yet told, in the order written.
    size_t adopted = 0;           // Of `written`.
    std::mutex writtenUse;
    std::string damage;
    std::map<std::string, SqlValue> values;
    std::set<std::string> changed;
    Lane writer; // Last, so that what it was given is written while the database is still there.
};
