#include "platform/storage/preference_store.h"
#include "player_data/saving/s_player_prefs.h"
#include "player_data/saving/utf16.h"
#include "support/player_fixture.h"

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
    Services::SetMode(Service::Disk, ServiceMode::Fail);
    EXPECT_FALSE(SPlayerPrefs::Transaction(sets));
    Services::SetMode(Service::Disk, ServiceMode::Ok);
    EXPECT_ANY_THROW(SPlayerPrefs::Transaction([&] { sets(), throw std::runtime_error("half way"); }));

    EXPECT_TRUE(SPlayerPrefs::Save());
    services.Restart();
    EXPECT_EQ(SPlayerPrefs::GetInt("old"), 1);
    EXPECT_FALSE(SPlayerPrefs::HasKey("new"));
}
