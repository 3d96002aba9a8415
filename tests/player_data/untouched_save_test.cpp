#include "engine/assets/content.h"
#include "engine/scene/screens.h"
#include "platform/storage/cipher.h"
#include "platform/storage/preference_store.h"
#include "player_data/player_data.h"
#include "player_data/saving/s_player_prefs.h"
#include "player_data/saving/save_controller.h"
#include "player_data/saving/utf16.h"
#include "support/game_fixture.h"

// A save that the game cannot play is left as the player had it: nothing that the first screens or the report screen
// change reaches its file.
namespace {

constexpr const char* documentKeys[] = {"Data", "PlayersHistoryData", "GameEventSysyemDataSaveKey",
                                        "ExperimnetDataSaveKey"};
constexpr Cipher::Block theirKey{0x13, 0x57, 0x9b, 0xdf, 0x24, 0x68, 0xac, 0xe0};

// A digest of the store's files as the disk holds them.
std::string FilesOfTheStore() {
    std::string digests;
    for (const char* file : {"preferences.db", "preferences.db-wal"})
        digests += Cipher::Md5Hex(ReadFile(Services::DataFolder() / file).value_or("")) + ' ';
    return digests;
}

// A row as a run started now would read it from the disk; empty when it is not there.
std::string StoredOnTheDisk(const std::string& name) {
    const TemporaryFolder copy;
    for (const char* file : {"preferences.db", "preferences.db-wal"})
        if (std::filesystem::exists(Services::DataFolder() / file))
            std::filesystem::copy(Services::DataFolder() / file, copy.Path());
    return PreferenceStore(copy.Path() / "preferences.db").GetString(name);
}

std::optional<std::string> Decipher(std::string_view stored, const Encipherer& by) {
    const auto enciphered = Cipher::FromBase64(stored);
    const auto bytes = enciphered ? Cipher::DesDecrypt(*enciphered, by.key, by.vector) : std::nullopt;
    return bytes ? FromUtf16(*bytes) : std::nullopt;
}

class UntouchedSave : public GameFixture {
protected:
    // Starts on the `middle` save as `spoil` leaves it, and stays on the report screen for a while, through a visit to
    // the background, where the store saves whatever it holds.
    void StartSpoilt(const std::function<void(PreferenceStore&)>& spoil) {
        prepareStore = [&] {
            spoil(Services::Preferences());
            Services::Preferences().Save();
            Services::Preferences().SettleSaves();
            before = FilesOfTheStore();
        };
        Launch("middle");
        ASSERT_TRUE(PlayUntil([] { return Screens::CurrentName() == "Report Scene"; }));
        Play(2);
        GoAway(60);
        Play(2);
    }

    std::string before;
};

TEST_F(UntouchedSave, UnderAnotherKeyTheFileStaysAsItWasAndKeepsThePlayersMusicSetting) {
    Encipherer theirs;
    StartSpoilt([&](PreferenceStore& store) {
        theirs = Encipherer::OfThisDevice();
        theirs.key = theirKey;
        for (const char* key : documentKeys)
            if (SPlayerPrefs::HasKey(key))
                store.SetString(theirs.Name(key), theirs.Value(SaveController::GetString(key)));
        store.SetString(theirs.Name("MusicVolume"), theirs.Value("0"));
    });
    EXPECT_EQ(FilesOfTheStore(), before);
    EXPECT_EQ(Decipher(StoredOnTheDisk(theirs.Name("MusicVolume")), theirs), "0");
}

TEST_F(UntouchedSave, WithADamagedDocumentTheFileStaysAsItWas) {
    StartSpoilt([](PreferenceStore& store) { store.SetString(SPlayerPrefs::GetEncryptKey("Data"), "not base64!"); });
    EXPECT_EQ(FilesOfTheStore(), before);
}

// What the loading screen changes waits for the save to be found sound, and then reaches the disk with it.
TEST_F(UntouchedSave, ASoundSaveTakesInWhatTheFirstScreensChanged) {
    Start("middle");
    PlayerData::Save();
    Play(1);
    for (const char* key : {"promtBlock", "promtAdvice"})
        EXPECT_EQ(Decipher(StoredOnTheDisk(SPlayerPrefs::GetEncryptKey(key)), Encipherer::OfThisDevice()),
                  std::optional(SPlayerPrefs::GetString(key)))
            << key;
}

} // namespace
