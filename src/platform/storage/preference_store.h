#pragma once

#include "engine/core/owner.h"
#include "platform/answer.h"
#include "platform/storage/database.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Named values that are kept across runs. Reads come from memory, which holds the store's own changes at once, and
// rows written beside the game once they are on the disk; its own changes reach the disk together with the next Save.
// Every write is done by the store's writer, one after another on a lane beside the game, so that no frame waits for
// the disk. The store also saves by itself when the game goes to the background, and when it is closed, which waits
// for the writer, as only an import does besides.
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

    // Gives every change so far to the writer, which writes them as one transaction after the writes given before.
    // `landed`, if given, is told on a later frame whether they are on the disk. A write that the disk refuses leaves
    // the file as it was, and its changes wait for the next Save. While writes are held (SetWrites), the changes wait
    // in memory and `landed` is never told. Throws StorageError, at once, only for a file that was left alone.
    void Save(std::function<void(bool isOnDisk)> landed = nullptr);

    // Values to store under their names.
    using Rows = std::map<std::string, std::string>;
    // Writes what `make` gives in one transaction, beside the game, so that neither making the rows nor the disk holds
    // up a frame. Writes end in the order they were given; one that waits while another is written takes in any given
    // after it, and is then written as one. `landed` runs on a later frame, told whether the rows are on the disk, and
    // the store holds them from then on: all but those of a key changed after the write was given, whose change stays,
    // in memory and, with the next Save, on the disk. `make` runs on the writer's thread: it must use only what it was
    // given.
    void SaveBeside(std::function<Rows()> make, std::function<void(bool isOnDisk)> landed);
    // Waits for every write given so far, so that the store holds what reached the disk; their `landed` still waits
    // for its frame. Only for an import, which must be on the disk before the game goes on: play never waits, and a
    // read of a document still being written beside the game is answered from its text, above the store.
    void SettleSaves();

    // For tests: every write takes at least this long, as on a disk that has all but stopped.
    void SlowDown(double secondsAWrite) { writer.SlowDown(secondsAWrite); }

    // Whether Save and SaveBeside reach the file. A game holds its changes in memory until its save has been read and
    // found sound; once a save could not be, nothing more is written in this run, so the file stays as the player left
    // it. Never is for good, and refuses the writes given before it that the writer has yet to do. Held and Never keep
    // every change in memory, a write beside the game too, which lands as failed.
    enum class Writes { Open, Held, Never };
    void SetWrites(Writes to);

    // Made with the file and kept in it, so that a copied folder keeps its save.
    std::string DeviceId() const;

    // Empty unless the file was left alone, and then the file and what is wrong with it.
    const std::string& Damage() const { return damage; }
    // Why the last write beside the game that has landed did not reach the disk; none once one has.
    const std::optional<StorageError>& WriteFailure() const { return writeFailure; }

private:
    template <class T>
    const T* Find(const std::string& key) const;
    void Set(const std::string& key, SqlValue value);
    void Open(const std::filesystem::path& file);
    void SaveWhatIsLeft();
    // Changes, and writes beside the game, are numbered in the order made, so that of two values of a key the newer
    // is always the one kept, in memory and on the disk, whichever lands last.
    void Changing(const std::string& key) { lastChange[key] = ++changes; }
    // That of the value in memory.
    uint64_t NumberOf(const std::string& key) const;

    struct Row {
        std::optional<SqlValue> value; // None for a key deleted.
        uint64_t number = 0;
        bool isOwn = false; // A change of the store's own, rather than a row made beside the game.
    };
    // What a write was given: the store's own changes, or rows to make beside the game.
    struct Part {
        std::map<std::string, Row> own;
        std::function<Rows()> make;
        uint64_t number = 0; // Of the rows that `make` gives.
        std::function<void(bool)> landed;
    };
    struct Written {
        std::map<std::string, Row> rows;
        bool isOnDisk = false;
        bool isTakenIn = false;
        bool isRefused = false; // Not tried, as writes were refused for good by then.
        std::optional<StorageError> failure;
        std::vector<std::function<void(bool)>> landed;
    };
    void Give(Part part);
    // On the writer's thread.
    void WriteWaiting(Written& written);
    // On the game's thread: the store takes in what was written, once, and then tells those that wait.
    void TakeIn(Written& written);
    void Land(const std::shared_ptr<Written>& written);

    std::optional<Database> database;       // Used only by the writer once it is open.
    std::map<std::string, uint64_t> onDisk; // The writer's: the number of each value that it has written.
    std::mutex databaseUse;
    std::optional<std::vector<Part>> waiting;
    std::mutex waitingUse;
    std::vector<std::shared_ptr<Written>> unlanded; // In the order given.
    std::string damage;
    std::optional<StorageError> writeFailure;
    std::atomic<Writes> writes = Writes::Open; // Also read by the writer, which writes nothing once it is Never.
    std::map<std::string, SqlValue> values;
    std::set<std::string> changed;
    std::map<std::string, uint64_t> lastChange;
    uint64_t changes = 0;
    uint64_t clearedAt = 0; // The change that deleted all, which numbers every key that it deleted.
    Lane writer;            // Last, so that what it was given is written while the database is still there.
};
