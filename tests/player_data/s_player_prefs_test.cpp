#include "platform/storage/preference_store.h"
#include "player_data/saving/s_player_prefs.h"
#include "player_data/saving/utf16.h"
#include "support/player_fixture.h"

#include <chrono>
#include <future>

using Prefs = PlayerFixture;

TEST_F(Prefs, ValuesOutliveTheRunAndAreNotStoredInTheClear) {
    const std::string text = "Grüße, мир 🦆";
    SPlayerPrefs::SetString("text", text);
    SPlayerPrefs::SetInt("int", -12);
    SPlayerPrefs::SetFloat("float", 0.3f);
    SPlayerPrefs::SetBool("bool", false);
    services.Restart();

    EXPECT_EQ(SPlayerPrefs::GetString("text"), text);
    EXPECT_EQ(SPlayerPrefs::GetInt("int"), -12);
    EXPECT_EQ(SPlayerPrefs::GetFloat("float", 1), 0.3f);
    EXPECT_FALSE(SPlayerPrefs::GetBool("bool", true));
    EXPECT_FALSE(Services::Preferences().HasKey("bool"));
    EXPECT_EQ(Services::Preferences().GetString(SPlayerPrefs::GetEncryptKey("bool")), SPlayerPrefs::Encrypt("False"));
    EXPECT_EQ(ToUtf16("aя🦆"), std::string("a\0\x4f\x04\x3e\xd8\x86\xdd", 8));
}

TEST_F(Prefs, WhatCannotBeReadGivesTheDefault) {
    for (const char* stored : {"not base64!", "", "AAAA"}) {
        Services::Preferences().SetString(SPlayerPrefs::GetEncryptKey("key"), stored);
        EXPECT_EQ(SPlayerPrefs::GetString("key", "default"), "default") << stored;
    }
    SPlayerPrefs::SetString("key", "0,3");
    EXPECT_EQ(SPlayerPrefs::GetInt("key", 7), 7);
    EXPECT_TRUE(SPlayerPrefs::GetBool("key", true));
    EXPECT_EQ(SPlayerPrefs::GetFloat("key"), 3);
    SPlayerPrefs::SetString("key", " TRUE ");
    EXPECT_TRUE(SPlayerPrefs::GetBool("key"));
}

TEST_F(Prefs, ATransactionThatFailsLeavesNothingForALaterWrite) {
    SPlayerPrefs::SetInt("old", 1);
    const auto sets = [] {
        SPlayerPrefs::SetInt("old", 2);
        SPlayerPrefs::SetInt("old", 3);
        SPlayerPrefs::SetInt("new", 3);
    };
    std::optional<bool> isOnDisk;
    Services::SetMode(Service::Disk, ServiceMode::Fail);
    EXPECT_TRUE(SPlayerPrefs::Transaction(sets, [&](bool landed) { isOnDisk = landed; }));
    EXPECT_EQ(SPlayerPrefs::GetInt("old"), 3);
    PlayFrames(1);
    Services::SetMode(Service::Disk, ServiceMode::Ok);
    EXPECT_EQ(isOnDisk, false);
    EXPECT_EQ(SPlayerPrefs::GetInt("old"), 1);
    EXPECT_FALSE(SPlayerPrefs::HasKey("new"));
    EXPECT_ANY_THROW(SPlayerPrefs::Transaction([&] { sets(), throw std::runtime_error("half way"); }));

    EXPECT_TRUE(SPlayerPrefs::Save());
    services.Restart();
    EXPECT_EQ(SPlayerPrefs::GetInt("old"), 1);
    EXPECT_FALSE(SPlayerPrefs::HasKey("new"));
}

// A read never sees a value older than the last one written: neither before a write beside the game has landed, nor
// after it lands over a change made since.
TEST_F(Prefs, AReadSeesTheLastValueWrittenWhereverItWasWritten) {
    SPlayerPrefs::SetString("key", "first");
    bool isOnDisk = false;
    SPlayerPrefs::TransactionBeside([] { SPlayerPrefs::SetString("key", "beside"); },
                                    [&isOnDisk](bool landed) { isOnDisk = landed; });
    EXPECT_EQ(SPlayerPrefs::GetString("key"), "beside");
    SPlayerPrefs::SetString("key", "later");
    EXPECT_EQ(SPlayerPrefs::GetString("key"), "later");
    PlayFrames(1);
    EXPECT_TRUE(isOnDisk);
    EXPECT_EQ(SPlayerPrefs::GetString("key"), "later");
    services.Restart();
    EXPECT_EQ(SPlayerPrefs::GetString("key"), "later");
}

// Until a write beside the game lands, a read gives the text that it was given, without waiting for the disk. One that
// the disk refuses is taken back as it lands; a change made meanwhile and taken back gives way to it again, never to
// what the write replaced.
TEST_F(Prefs, AWriteBesideTheGameIsReadFromItsTextsUntilItLands) {
    SPlayerPrefs::SetString("key", "first");
    PlayFrames(1);
    const auto writeBeside = [] {
        SPlayerPrefs::TransactionBeside(
            [] {
                SPlayerPrefs::SetString("key", "beside");
                SPlayerPrefs::SetString("new", "beside");
            },
            [](bool) {});
    };
    Services::SetMode(Service::Disk, ServiceMode::Fail);
    writeBeside();
    EXPECT_EQ(SPlayerPrefs::GetString("key"), "beside");
    EXPECT_TRUE(SPlayerPrefs::HasKey("new"));
    PlayFrames(1);
    Services::SetMode(Service::Disk, ServiceMode::Ok);
    EXPECT_EQ(SPlayerPrefs::GetString("key"), "first");
    EXPECT_FALSE(SPlayerPrefs::HasKey("new"));

    writeBeside();
    EXPECT_ANY_THROW(SPlayerPrefs::Transaction([] {
        SPlayerPrefs::SetString("key", "later");
        throw std::runtime_error("half way");
    }));
    EXPECT_EQ(SPlayerPrefs::GetString("key"), "beside");
    PlayFrames(1);
    EXPECT_EQ(SPlayerPrefs::GetString("key"), "beside");
    EXPECT_TRUE(SPlayerPrefs::Save());
    services.Restart();
    EXPECT_EQ(SPlayerPrefs::GetString("key"), "beside");
    EXPECT_EQ(SPlayerPrefs::GetString("new"), "beside");
}

// A write beside the game whose store goes before it lands, as at a restart, leaves no trace for the next store: a
// read there does not wait for that store's writer, which is busy here with a write of its own.
TEST_F(Prefs, AStoreThatWentLeavesItsUnlandedWritesBehind) {
    using namespace std::chrono_literals;
    SPlayerPrefs::TransactionBeside([] { SPlayerPrefs::SetString("key", "beside"); }, [](bool) {});
    services.Restart();
    EXPECT_EQ(SPlayerPrefs::GetString("key"), "beside");

    std::promise<void> release;
    Services::Preferences().SaveBeside(
        [released = release.get_future().share()] {
            released.wait_for(2s);
            return PreferenceStore::Rows();
        },
        [](bool) {});
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(SPlayerPrefs::GetString("key"), "beside");
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 1s) << "The read waited for the writer.";
    release.set_value();

    // Nor does a text that never reached the disk outlive its store.
    Services::SetMode(Service::Disk, ServiceMode::Fail);
    SPlayerPrefs::TransactionBeside([] { SPlayerPrefs::SetString("key", "lost"); }, [](bool) {});
    services.Restart();
    Services::SetMode(Service::Disk, ServiceMode::Ok);
    EXPECT_EQ(SPlayerPrefs::GetString("key"), "beside");
}
