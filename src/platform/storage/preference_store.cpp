#include "platform/storage/preference_store.h"

#include "engine/core/log.h"
#include "engine/engine.h"

#include <random>

namespace {

const std::string deviceIdKey = "device_id";

// Not from the game's generator: two players with one seed are still two devices.
std::string NewDeviceId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

} // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file, IfUnreadable ifUnreadable, LaneMode writes)
    : writer(writes) {
    std::error_code noFile;
    const bool isThere = std::filesystem::file_size(file, noFile) > 0 && !noFile;
    try {
        Open(file);
    } catch (const StorageError& error) {
        // A store that cannot even be made, as on a full disk, holds no save to leave alone.
        if (ifUnreadable == IfUnreadable::Throw || !isThere)
            throw;
        database.reset();
        values.clear();
        damage = error.what();
    }
    // Without a file of its own, the device is known only for this run.
    if (DeviceId().empty()) {
        SetString(deviceIdKey, NewDeviceId());
        if (database)
            Save();
        else
            changed.clear();
    }
    Engine::BackgroundEvent.Add(this, &PreferenceStore::SaveWhatIsLeft);
}

// Reads the whole file, or throws before anything has been written to it.
void PreferenceStore::Open(const std::filesystem::path& file) {
    database.emplace(file);
    // A save runs inside a frame, and cannot wait for the disk to flush. With a write-ahead log it need not: a killed
    // game loses nothing, and a power cut only the last saves, never the file. The lock spares the log an index file.
    database->Run("PRAGMA locking_mode = EXCLUSIVE");
    database->Run("PRAGMA synchronous = NORMAL");

    // A file that is in order is only read, so the game starts on a full disk too. One that holds something else is
    // another program's, and is not ours to change.
    if (database->Run("SELECT 1 FROM sqlite_master WHERE name = 'preferences'").empty()) {
        if (!database->Run("SELECT 1 FROM sqlite_master").empty())
            throw StorageError(fmt::format("{}: it is another program's database", file.string()));
        database->Run("PRAGMA journal_mode = WAL");
        database->Run("CREATE TABLE preferences(name TEXT PRIMARY KEY, value)");
    }
    for (Database::Row& row : database->Run("SELECT name, value FROM preferences"))
        values[row[0].Text()] = std::move(row[1]);
    // The saved values are enciphered for this device id: with another one they would be lost, and then written over.
    if (!values.empty() && DeviceId().empty())
        throw StorageError(fmt::format("{}: its device id cannot be read", file.string()));
}

PreferenceStore::~PreferenceStore() {
    // Quitting waits for the writes beside the game, and the game is no longer there to be told how they went.
    writer.Drain("the writing of saves");
    Adopt();
    for (const Written& each : written)
        if (!each.isOnDisk)
            Log::Error("The last save could not be written. {}", each.error);
    SaveWhatIsLeft();
}

void PreferenceStore::SaveWhatIsLeft() {
    try {
        Save();
    } catch (const StorageError& error) {
        Log::Error("The last changes could not be saved. {}", error.what());
    }
}

template <class T>
const T* PreferenceStore::Find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto* text = Find<std::string>(key);
    return text ? *text : fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    const auto* number = Find<int64_t>(key);
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    const auto* number = Find<double>(key);
    return number ? static_cast<float>(*number) : fallback;
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, int64_t{value});
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, double{value});
}

void PreferenceStore::Set(const std::string& key, SqlValue value) {
    SqlValue& stored = values[key];
    if (stored != value) {
        stored = std::move(value);
        changed.insert(key);
    }
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0)
        changed.insert(key);
}

void PreferenceStore::DeleteAll() {
    const std::string id = DeviceId();
    for (const auto& [key, value] : std::exchange(values, {}))
        changed.insert(key);
    SetString(deviceIdKey, id);
}

void PreferenceStore::Save() {
    // The writes beside the game that were given before land first, and a change that they have written over since is
    // no longer this one's to write.
    SettleSaves();
    if (changed.empty())
        return;
    if (!database)
        throw StorageError(fmt::format("{}, and is left as it is", damage));
    const std::scoped_lock lock(databaseUse);
    database->Transaction([this] {
        for (const std::string& key : changed) {
            if (HasKey(key))
                database->Run("INSERT OR REPLACE INTO preferences(name, value) VALUES(?, ?)", {key, values.at(key)});
            else
                database->Run("DELETE FROM preferences WHERE name = ?", {key});
        }
    });
    changed.clear();
}

void PreferenceStore::SaveBeside(std::function<Rows()> make, std::function<void(bool isOnDisk)> landed) {
    bool isNew = false;
    {
        const std::scoped_lock lock(waitingUse);
        isNew = !waiting;
        if (isNew)
            waiting.emplace();
        waiting->makes.push_back(std::move(make));
        waiting->landed.push_back(std::move(landed));
    }
    if (isNew)
        writer
            .Answer(this, false,
                    [this] {
                        WriteWaiting();
                        return true;
                    })
            .Then(this, [this](bool) { Land(); });
}

void PreferenceStore::WriteWaiting() {
    Waiting batch;
    {
        const std::scoped_lock lock(waitingUse);
        batch = std::move(waiting.value());
        waiting.reset();
    }
    Written result{.landed = std::move(batch.landed)};
    for (const auto& make : batch.makes)
        for (auto& [name, value] : make())
            result.rows.insert_or_assign(name, std::move(value));
    try {
        const std::scoped_lock lock(databaseUse);
        if (!database)
            throw StorageError(fmt::format("{}, and is left as it is", damage));
        database->Transaction([&] {
            for (const auto& [name, value] : result.rows)
                database->Run("INSERT OR REPLACE INTO preferences(name, value) VALUES(?, ?)", {name, value});
        });
        result.isOnDisk = true;
    } catch (const StorageError& error) {
        result.error = error.what();
    }
    const std::scoped_lock lock(writtenUse);
    written.push_back(std::move(result));
}

void PreferenceStore::SettleSaves() {
    writer.Drain("the writing of saves");
    Adopt();
}

void PreferenceStore::Adopt() {
    const std::scoped_lock lock(writtenUse);
    AdoptWritten();
}

void PreferenceStore::AdoptWritten() {
    for (; adopted < written.size(); ++adopted) {
        if (!written[adopted].isOnDisk)
            continue;
        for (auto& [name, value] : written[adopted].rows) {
            changed.erase(name);
            values.insert_or_assign(name, SqlValue(std::move(value)));
        }
    }
}

void PreferenceStore::Land() {
    std::vector<Written> told;
    {
        // In one hold of the lock, so that a write that ends meanwhile is either taken in and told, or left for later.
        const std::scoped_lock lock(writtenUse);
        AdoptWritten();
        told = std::exchange(written, {});
        adopted = 0;
    }
    for (Written& each : told) {
        if (!each.isOnDisk)
            Log::Warning("Could not save: {}", each.error);
        for (const auto& landed : each.landed)
            Guarded([&] { landed(each.isOnDisk); });
    }
}

std::string PreferenceStore::DeviceId() const {
    return GetString(deviceIdKey);
}
