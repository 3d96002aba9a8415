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

// Quitting gives the writer what is left and waits for it, which alone may hold the game, and says so when that takes
// long. The game is no longer there to be told how the writes went.
PreferenceStore::~PreferenceStore() {
    SaveWhatIsLeft();
    writer.Drain("the writing of the last saves");
    for (const auto& each : unlanded)
        if (!each->isOnDisk)
            Log::Error("The last save could not be written. {}", each->failure->what());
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

// A change is numbered even when the value stays, as a write of that key given before it may still land.
void PreferenceStore::Set(const std::string& key, SqlValue value) {
    Changing(key);
    SqlValue& stored = values[key];
    if (stored != value) {
        stored = std::move(value);
        changed.insert(key);
    }
}

void PreferenceStore::DeleteKey(const std::string& key) {
    Changing(key);
    if (values.erase(key) > 0)
        changed.insert(key);
}

void PreferenceStore::DeleteAll() {
    const std::string id = DeviceId();
    clearedAt = ++changes;
    for (const auto& [key, value] : std::exchange(values, {}))
        changed.insert(key);
    SetString(deviceIdKey, id);
}

uint64_t PreferenceStore::NumberOf(const std::string& key) const {
    const auto found = lastChange.find(key);
    return std::max(clearedAt, found == lastChange.end() ? 0 : found->second);
}

void PreferenceStore::Save(std::function<void(bool isOnDisk)> landed) {
    // Held, or refused for good: the changes wait in memory, and nobody is told of a write that was not tried.
    if (writes != Writes::Open)
        return;
    if (changed.empty() && !landed)
        return;
    if (!database)
        throw StorageError(fmt::format("{}, and is left as it is", damage));
    Part part{.landed = std::move(landed)};
    for (const std::string& key : changed) {
        const auto found = values.find(key);
        part.own.emplace(key,
                         Row{found == values.end() ? std::nullopt : std::optional(found->second), NumberOf(key), true});
    }
    changed.clear();
    Give(std::move(part));
}

void PreferenceStore::SaveBeside(std::function<Rows()> make, std::function<void(bool isOnDisk)> landed) {
    if (writes != Writes::Open) {
        // Held, or refused for good: the rows are the store's at once, in memory only, as any other change is then.
        try {
            for (auto& [name, value] : make())
                Set(name, std::move(value));
        } catch (const std::runtime_error& error) {
            Log::Warning("Could not save: {}", error.what());
        }
        Later(this, [landed = std::move(landed)] { landed(false); });
        return;
    }
    Give({.make = std::move(make), .number = ++changes, .landed = std::move(landed)});
}

void PreferenceStore::Give(Part part) {
    bool isNew = false;
    {
        const std::scoped_lock lock(waitingUse);
        isNew = !waiting;
        if (isNew)
            waiting.emplace();
        waiting->push_back(std::move(part));
    }
    if (!isNew)
        return;
    const auto written = std::make_shared<Written>();
    unlanded.push_back(written);
    writer
        .Answer(this, false,
                [this, written] {
                    WriteWaiting(*written);
                    return true;
                })
        .Then(this, [this, written](bool) { Land(written); });
}

void PreferenceStore::WriteWaiting(Written& written) {
    std::vector<Part> parts;
    {
        const std::scoped_lock lock(waitingUse);
        parts = std::move(waiting.value());
        waiting.reset();
    }
    const auto take = [&](const std::string& name, Row row) {
        const auto found = onDisk.find(name);
        if (found != onDisk.end() && found->second > row.number)
            return;
        auto [entry, isNew] = written.rows.try_emplace(name, row);
        if (!isNew && entry->second.number <= row.number)
            entry->second = std::move(row);
    };
    try {
        for (Part& part : parts) {
            written.landed.push_back(std::move(part.landed));
            for (auto& [name, row] : part.own)
                take(name, std::move(row));
            if (part.make) {
                for (auto& [name, value] : part.make())
                    take(name, Row{SqlValue(std::move(value)), part.number, false});
            }
        }
        const std::scoped_lock lock(databaseUse);
        if (!database)
            throw StorageError(fmt::format("{}, and is left as it is", damage));
        if (writes == Writes::Never) {
            written.isRefused = true;
            throw StorageError("The saved game could not be played, so the stored one is left as it is");
        }
        database->Transaction([&] {
            for (const auto& [name, row] : written.rows) {
                if (row.value)
                    database->Run("INSERT OR REPLACE INTO preferences(name, value) VALUES(?, ?)", {name, *row.value});
                else
                    database->Run("DELETE FROM preferences WHERE name = ?", {name});
            }
        });
        written.isOnDisk = true;
        for (const auto& [name, row] : written.rows)
            onDisk[name] = row.number;
    } catch (const StorageError& error) {
        written.failure = error;
    } catch (const std::runtime_error& error) {
        // Rows that could not be made: the disk has no words of its own for it.
        written.failure = StorageError(error.what());
    }
}

void PreferenceStore::SettleSaves() {
    writer.Drain("the writing of saves");
    for (const auto& each : unlanded)
        TakeIn(*each);
}

// Memory keeps the newer value of a key, and if the disk now holds an older one, the next Save writes the newer over
// it. The store's own changes that the disk refused wait for the next Save; rows made beside the game are the store's
// only once they are on the disk, or once writes are refused for good.
void PreferenceStore::TakeIn(Written& written) {
    if (std::exchange(written.isTakenIn, true))
        return;
    for (auto& [name, row] : written.rows) {
        // Rows made beside the game for a write that was refused for good are the store's in memory, as any change
        // is from then on.
        const bool isKept = written.isOnDisk || (written.isRefused && !row.isOwn);
        if (!isKept) {
            if (row.isOwn)
                changed.insert(name);
            continue;
        }
        if (NumberOf(name) > row.number) {
            changed.insert(name);
            continue;
        }
        lastChange[name] = row.number;
        if (row.value)
            values.insert_or_assign(name, std::move(*row.value));
        else
            values.erase(name);
    }
}

void PreferenceStore::Land(const std::shared_ptr<Written>& written) {
    std::erase(unlanded, written);
    TakeIn(*written);
    writeFailure = written->failure;
    if (!written->isOnDisk)
        Log::Warning("Could not save: {}", written->failure->what());
    for (const auto& landed : written->landed)
        if (landed)
            Guarded([&] { landed(written->isOnDisk); });
}

void PreferenceStore::SetWrites(Writes to) {
    if (writes != Writes::Never)
        writes = to;
}

std::string PreferenceStore::DeviceId() const {
    return GetString(deviceIdKey);
}
