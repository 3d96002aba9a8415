#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "platform/device/device_service.h"
#include "platform/storage/cipher.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "support/frames.h"
#include "support/services_fixture.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <future>
#include <thread>

namespace {

constexpr Cipher::Block key{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
constexpr Cipher::Block vector{0x12, 0x34, 0x56, 0x78, 0x90, 0xab, 0xcd, 0xef};

// From: openssl enc -des-cbc -provider legacy -provider default -K 0123456789abcdef -iv 1234567890abcdef -base64
TEST(Cipher, AgreesWithOpenSsl) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "whEGRIweE8U="}, {"fen", "JWwUdSqfohk="}, {"Glimmerfen saves", "RNLPrKGHoBUgm9pXKtHO7cm+KuTL65Yf"}};
    for (const auto& [plain, enciphered] : cases) {
        EXPECT_EQ(Cipher::ToBase64(Cipher::DesEncrypt(plain, key, vector)), enciphered);
        EXPECT_EQ(Cipher::DesDecrypt(Cipher::FromBase64(enciphered).value(), key, vector), plain);
    }
    EXPECT_EQ(Cipher::Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Cipher, RefusesWhatItDidNotWrite) {
    EXPECT_FALSE(Cipher::FromBase64("not base64!"));
    EXPECT_FALSE(Cipher::FromBase64("JWwUd"));
    const std::string blocks = Cipher::DesEncrypt("Glimmerfen saves", key, vector);
    for (const size_t length : {0, 7, 16})
        EXPECT_FALSE(Cipher::DesDecrypt(blocks.substr(0, length), key, vector)) << length;
}

TEST(Preferences, KeepValuesAndTheDeviceIdAcrossRuns) {
    TestServices services;
    const std::string id = Services::Device().Id();
    const std::string text("12\0'; --", 8);
    Services::Preferences().SetInt("old", 1);
    Services::Preferences().Save();
    Services::Preferences().DeleteAll();
    Services::Preferences().SetString("text", text);
    Services::Preferences().SetInt("int", -7);
    Services::Preferences().SetFloat("float", 0.3f);

    services.Restart();
    EXPECT_EQ(Services::Device().Id(), id);
    EXPECT_FALSE(Services::Preferences().HasKey("old"));
    EXPECT_EQ(Services::Preferences().GetString("text"), text);
    EXPECT_EQ(Services::Preferences().GetInt("int"), -7);
    EXPECT_EQ(Services::Preferences().GetFloat("float"), 0.3f);
    EXPECT_EQ(Services::Preferences().GetInt("text", 5), 5);
}

TEST(Preferences, ASaveThatFailsHalfwayStoresNothingAndIsMadeUpFor) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.db";
    // What the next run would find if the game were killed now.
    const auto storedA = [&] {
        const TemporaryFolder copy;
        std::filesystem::copy(folder.Path(), copy.Path());
        return PreferenceStore(copy.Path() / file.filename()).GetInt("a");
    };
    PreferenceStore{file};
    Database(file).Run("CREATE TRIGGER full BEFORE INSERT ON preferences WHEN NEW.value = 2 "
                       "BEGIN SELECT RAISE(ABORT, 'full'); END");
    PreferenceStore store(file, PreferenceStore::IfUnreadable::Throw, LaneMode::ByNextFrame);
    const auto saved = [&store] {
        std::optional<bool> told;
        store.Save([&told](bool isOnDisk) { told = isOnDisk; });
        PlayFrames(1);
        return told.value();
    };
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_FALSE(saved());
    EXPECT_EQ(storedA(), 0);

    store.SetInt("b", 3);
    Services::SetMode(Service::Disk, ServiceMode::Fail);
    EXPECT_FALSE(saved());
    EXPECT_EQ(storedA(), 0);

    Services::SetMode(Service::Disk, ServiceMode::Ok);
    EXPECT_TRUE(saved());
    EXPECT_EQ(storedA(), 1);
}

// Each kind of failure comes from SQLite as it fails: a file at its size limit, one the game may only read, and one
// that holds something else.
TEST(Storage, AFailedWriteTellsAFullDiskFromAFolderThatMayNotBeWrittenAndFromOtherFaults) {
    using Kind = StorageError::Kind;
    const TemporaryFolder folder;
    const auto file = folder.Path() / "kinds.db";
    Database(file).Run("CREATE TABLE rows(value)");
    const auto failure = [&](const char* setting) -> std::optional<StorageError> {
        Database database(file);
        database.Run(setting);
        try {
            database.Run("INSERT INTO rows VALUES(?)", {Blob{std::string(1 << 16, 'x')}});
        } catch (const StorageError& error) {
            return error;
        }
        return std::nullopt;
    };
    const auto full = failure("PRAGMA max_page_count = 3");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->kind, Kind::Full) << full->what();
    const auto denied = failure("PRAGMA query_only = ON");
    ASSERT_TRUE(denied);
    EXPECT_EQ(denied->kind, Kind::Denied) << denied->what();
    EXPECT_EQ(denied->folder, folder.Path());

    std::filesystem::resize_file(file, 4096);
    std::ofstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(100) << std::string(3000, '?');
    const auto other = failure("SELECT 1");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->kind, Kind::Other) << other->what();
    EXPECT_FALSE(other->reason.empty());
    EXPECT_NE(std::string(other->what()).find(file.string()), std::string::npos);
}

TEST(Preferences, TheLastSaveOutlivesAKillAndAnOrderlyEndLeavesItInOneFile) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.db";
    const auto saveAndDie = [&] {
        PreferenceStore store(file, PreferenceStore::IfUnreadable::Throw, LaneMode::ByNextFrame);
        // Enough for the write-ahead log to start over a few times, each save landed.
        for (int save = 1; save <= 100; ++save) {
            store.SetString("document", std::string(100'000, static_cast<char>(save)));
            store.SetInt("saves", save);
            store.Save();
            PlayFrames(1);
        }
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(PreferenceStore(file).GetInt("saves"), 100);

    const TemporaryFolder elsewhere;
    std::filesystem::copy(file, elsewhere.Path());
    Database outsider(elsewhere.Path() / file.filename());
    EXPECT_EQ(outsider.Run("SELECT value FROM preferences WHERE name = 'saves'").at(0).at(0).Integer(), 100);
}

// Writes beside the game land in the order given, each told on a later frame how it went, and the store holds their
// rows only then. One that the disk refuses changes nothing, and the store's end waits for the last one.
TEST(Preferences, WritesBesideTheGameLandInOrderAndTheEndWaitsForThem) {
    using namespace std::chrono_literals;
    using Rows = PreferenceStore::Rows;
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.db";
    std::vector<std::string> told;
    const auto tell = [&told](std::string name) {
        return [&told, name](bool isOnDisk) { told.push_back(name + (isOnDisk ? "" : " refused")); };
    };
    const auto playUntilTold = [&](size_t count) {
        for (int frame = 0; frame < 10'000 && told.size() < count; ++frame) {
            PlayFrames(1);
            std::this_thread::sleep_for(100us);
        }
    };
    std::promise<void> started;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    {
        PreferenceStore store(file);
        store.SaveBeside(
            [&started, released] {
                started.set_value();
                released.wait_for(10s);
                return Rows{{"a", "1"}, {"b", "1"}};
            },
            tell("first"));
        // The first is being written, and the two after it wait together.
        started.get_future().wait();
        store.SaveBeside([] { return Rows{{"b", "2"}, {"c", "2"}}; }, tell("second"));
        store.SaveBeside([] { return Rows{{"b", "3"}}; }, tell("third"));
        PlayFrames(3);
        EXPECT_TRUE(told.empty());
        EXPECT_FALSE(store.HasKey("a"));
        release.set_value();
        playUntilTold(3);
        EXPECT_EQ(told, (std::vector<std::string>{"first", "second", "third"}));
        EXPECT_EQ(store.GetString("a") + store.GetString("b") + store.GetString("c"), "132");
        EXPECT_FALSE(store.WriteFailure());

        Services::SetMode(Service::Disk, ServiceMode::Fail);
        store.SaveBeside([] { return Rows{{"b", "4"}}; }, tell("fourth"));
        playUntilTold(4);
        Services::SetMode(Service::Disk, ServiceMode::Ok);
        EXPECT_EQ(told.back(), "fourth refused");
        EXPECT_EQ(store.GetString("b"), "3");
        ASSERT_TRUE(store.WriteFailure());
        EXPECT_EQ(store.WriteFailure()->kind, StorageError::Kind::Full);

        store.SaveBeside(
            [] {
                std::this_thread::sleep_for(50ms);
                return Rows{{"d", "5"}};
            },
            tell("last"));
    }
    const PreferenceStore again(file);
    EXPECT_EQ(again.GetString("a") + again.GetString("b") + again.GetString("c") + again.GetString("d"), "1325");
}

// A write that ends on its thread just as the game takes in the one before it is held by the store too, as the disk
// holds it. The moment is narrow, so the test meets it at many points.
TEST(Preferences, AWriteThatEndsWhileTheOneBeforeLandsIsHeldToo) {
    using Rows = PreferenceStore::Rows;
    using Clock = std::chrono::steady_clock;
    const TemporaryFolder folder;
    PreferenceStore store(folder.Path() / "preferences.db");
    for (int attempt = 0; attempt < 4000; ++attempt) {
        bool isTold = false;
        std::atomic<bool> isFirstMade = false;
        std::atomic<bool> isSecondMade = false;
        const auto make = [attempt](std::atomic<bool>& isMade, std::string_view which) {
            return [&isMade, value = fmt::format("{} {}", attempt, which)] {
                isMade = true;
                return Rows{{"k", value}};
            };
        };
        store.SaveBeside(make(isFirstMade, "first"), [&isTold](bool) { isTold = true; });
        while (!isFirstMade) {
        }
        store.SaveBeside(make(isSecondMade, "second"), [](bool) {});
        while (!isSecondMade) {
        }
        // The first is on the disk, and the second is being written: the game takes in the first at some point of that.
        for (const auto until = Clock::now() + std::chrono::nanoseconds(attempt % 500 * 200); Clock::now() < until;) {
        }
        while (!isTold)
            PlayFrames(1);
        store.SettleSaves();
        ASSERT_EQ(store.GetString("k"), fmt::format("{} second", attempt));
    }
}

// A change that waits in the store for its Save, as one taken back after a refused save does, is older than a write
// beside the game given after it, and never lands over it.
TEST(Preferences, AChangeOlderThanAWriteBesideTheGameNeverLandsOverIt) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.db";
    {
        PreferenceStore store(file, PreferenceStore::IfUnreadable::Throw, LaneMode::ByNextFrame);
        store.SetString("k", "older");
        store.SaveBeside([] { return PreferenceStore::Rows{{"k", "newer"}}; }, [](bool) {});
        // By now the write beside the game is on the disk, though the game has not yet heard of it.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        store.Save();
        PlayFrames(1);
        EXPECT_EQ(store.GetString("k"), "newer");
    }
    EXPECT_EQ(PreferenceStore(file).GetString("k"), "newer");
}

// A change of a key made after a write of it was given beside the game, on the frame before that write lands, wins:
// in memory, in the next run, and in the file itself.
TEST(Preferences, AChangeMadeAfterAWriteBesideTheGameWinsWhenThatWriteLands) {
    struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> change;
        std::optional<std::string> wanted;
    };
    const Case cases[] = {
        {"set", [](PreferenceStore& store) { store.SetString("k", "later"); }, "later"},
        {"set and saved",
         [](PreferenceStore& store) {
             store.SetString("k", "later");
             store.Save();
         },
         "later"},
        {"set to what memory held", [](PreferenceStore& store) { store.SetString("k", "first"); }, "first"},
        {"deleted", [](PreferenceStore& store) { store.DeleteKey("k"); }, std::nullopt},
        {"all deleted", [](PreferenceStore& store) { store.DeleteAll(); }, std::nullopt},
    };
    const auto held = [](const PreferenceStore& store) {
        return store.HasKey("k") ? std::optional(store.GetString("k")) : std::nullopt;
    };
    for (const Case& each : cases) {
        const TemporaryFolder folder;
        const auto file = folder.Path() / "preferences.db";
        {
            PreferenceStore store(file, PreferenceStore::IfUnreadable::Throw, LaneMode::ByNextFrame);
            store.SetString("k", "first");
            store.Save();
            PlayFrames(1);
            bool isOnDisk = false;
            store.SaveBeside(
                [] {
                    return PreferenceStore::Rows{{"k", "beside"}};
                },
                [&isOnDisk](bool landed) { isOnDisk = landed; });
            each.change(store);
            PlayFrames(1);
            ASSERT_TRUE(isOnDisk) << each.name;
            EXPECT_EQ(held(store), each.wanted) << each.name;
        }
        EXPECT_EQ(held(PreferenceStore(file)), each.wanted) << each.name;
        const auto rows = Database(file).Run("SELECT value FROM preferences WHERE name = 'k'");
        EXPECT_EQ(rows.empty() ? std::nullopt : std::optional(rows.at(0).at(0).Text()), each.wanted) << each.name;
    }
}

// Held writes wait in memory, a write beside the game's too, and reach the disk once writes are open again. Refused for
// good, the store writes nothing more, not even what it was given just before and has yet to write.
TEST(Preferences, HeldWritesWaitInMemoryAndRefusedOnesNeverReachTheDisk) {
    using Rows = PreferenceStore::Rows;
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.db";
    const auto stored = [&file](const char* key) { return PreferenceStore(file).GetString(key, "none"); };
    std::vector<bool> told;
    const auto tell = [&told](bool isOnDisk) { told.push_back(isOnDisk); };
    {
        PreferenceStore store(file, PreferenceStore::IfUnreadable::Throw, LaneMode::ByNextFrame);
        store.SetWrites(PreferenceStore::Writes::Held);
        store.SetString("held", "1");
        store.Save();
        store.SaveBeside([] { return Rows{{"beside", "2"}}; }, tell);
        PlayFrames(1);
        EXPECT_EQ(told, std::vector{false});
        EXPECT_EQ(store.GetString("held") + store.GetString("beside"), "12");
        store.SetWrites(PreferenceStore::Writes::Open);
        store.Save();
        PlayFrames(1);
    }
    EXPECT_EQ(stored("held") + stored("beside"), "12");
    {
        PreferenceStore store(file, PreferenceStore::IfUnreadable::Throw, LaneMode::ByNextFrame);
        store.SlowDown(0.2);
        store.SetString("held", "late");
        store.Save();
        store.SaveBeside([] { return Rows{{"beside", "late"}}; }, tell);
        // Given while writes were open, and not yet written when they are refused.
        store.SetWrites(PreferenceStore::Writes::Never);
        store.SetString("held", "later");
        store.Save();
        PlayFrames(1);
        EXPECT_EQ(told, (std::vector{false, false}));
        EXPECT_EQ(store.GetString("held") + store.GetString("beside"), "laterlate");
    }
    EXPECT_EQ(stored("held") + stored("beside"), "12");
}

TEST(Preferences, AnUnreadableFileIsReportedAndLeftAlone) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.db";
    {
        PreferenceStore store(file);
        for (int index = 0; index < 200; ++index)
            store.SetString(fmt::format("key{}", index), std::string(500, 'v'));
        store.Save();
    }
    const std::string whole = ReadFile(file).value();
    ASSERT_GT(whole.size(), 40000u);

    // Something else written over it, and a copy cut short, as a full disk or a stray program leaves them.
    const std::string damages[] = {std::string(5000, 'x'), whole.substr(0, whole.size() / 2)};
    for (const std::string& damaged : damages) {
        WriteFile(file, damaged);
        EXPECT_THROW(PreferenceStore{file}, StorageError);
        EXPECT_EQ(ReadFile(file), damaged);

        // Left alone, the store plays on in memory, and no save or ending writes to the file.
        {
            PreferenceStore store(file, PreferenceStore::IfUnreadable::Leave);
            EXPECT_TRUE(store.Damage().starts_with(file.string() + ": ")) << store.Damage();
            EXPECT_FALSE(store.HasKey("key0"));
            EXPECT_FALSE(store.DeviceId().empty());
            store.SetInt("key0", 1);
            EXPECT_EQ(store.GetInt("key0"), 1);
            EXPECT_THROW(store.Save(), StorageError);
        }
        EXPECT_EQ(ReadFile(file), damaged);
    }
    EXPECT_EQ(PreferenceStore(folder.Path() / "new.db", PreferenceStore::IfUnreadable::Leave).Damage(), "");
}

// Its documents are enciphered for the device id that it holds, so a new id would lose them and then write over them.
TEST(Preferences, AStoreWithoutAReadableDeviceIdOrOfAnotherProgramIsLeftAlone) {
    const std::pair<const char*, const char*> damages[] = {
        {"device id of bytes", "UPDATE preferences SET value = x'00ff' WHERE name = 'device_id'"},
        {"device id of a number", "UPDATE preferences SET value = 12345 WHERE name = 'device_id'"},
        {"empty device id", "UPDATE preferences SET value = '' WHERE name = 'device_id'"},
        {"no device id", "DELETE FROM preferences WHERE name = 'device_id'"},
        {"another program's", "DROP TABLE preferences; CREATE TABLE notes(text)"},
    };
    for (const auto& [name, damage] : damages) {
        const TemporaryFolder folder;
        const auto file = folder.Path() / "preferences.db";
        {
            PreferenceStore store(file);
            store.SetString("Data", "enciphered for this device");
            store.Save();
        }
        {
            Database database(file);
            for (const std::string_view statement : Split(damage, ';'))
                database.Run(std::string(statement).c_str());
        }
        const std::string damaged = ReadFile(file).value();

        EXPECT_THROW(PreferenceStore{file}, StorageError) << name;
        {
            PreferenceStore store(file, PreferenceStore::IfUnreadable::Leave);
            EXPECT_TRUE(store.Damage().starts_with(file.string() + ": ")) << name << ": " << store.Damage();
            EXPECT_FALSE(store.DeviceId().empty()) << name;
            store.SetString("Data", "a new player");
        }
        EXPECT_EQ(ReadFile(file), damaged) << name;
    }
}

TEST(DataFolder, ServesOneGameAtATime) {
    const TemporaryFolder folder;
    {
        const LockedDataFolder first(folder.Path());
        EXPECT_THROW(LockedDataFolder{folder.Path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(LockedDataFolder{folder.Path()});
}

} // namespace
