/*
 * Checks what the player reads when progress cannot be saved. One test makes the disk fail under a
 * running game and reads the message from the scene; the other asks for the words of each failure
 * directly, in three languages.
 */
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "korrimat/localization/localizator.h"
#include "korrimat/localization/system_language.h"
#include "player_data/player_data.h"
#include "support/game_fixture.h"
#include "support/touch.h"
#include "ui/main_screen/save_failure_notice.h"

#include <set>

namespace {

using enum SystemLanguage;
using Kind = StorageError::Kind;
using SaveFailure = GameFixture;

// Gives an empty string when no message is active, so a notice that has gone compares like any
// other text.
std::string Notice() {
    const Ref<Node> message = FindActiveNode("Message", FindActiveNode("SaveFailureNotice").Get());
    return message ? message->Get<Text>()->GetText() : "";
}

// The store's writer tells the notice why it failed, and the notice follows the player's language.
TEST_F(SaveFailure, TheNoticeSaysWhyInThePlayersLanguageUntilASaveLands) {
    Start("middle");
    Services::SetMode(Service::Disk, ServiceMode::Fail);
    PlayerData::Save();
    Play(1);
    EXPECT_EQ(Notice(), "Your progress is not being saved: the disk is full");
    // No frame is played before the next check, so the visible text must change with the language
    // at once.
    Localizator::ChangeLanguage(German);
    EXPECT_EQ(Notice(), "Dein Fortschritt wird nicht gespeichert: Der Datenträger ist voll");
    Localizator::ChangeLanguage(English);

    Services::SetMode(Service::Disk, ServiceMode::Ok);
    PlayerData::Save();
    Play(1);
    EXPECT_EQ(Notice(), "");
}

TEST(SaveFailureWords, NameAFullDiskTheFolderThatMayNotBeWrittenOrWhatTheDiskSaid) {
    TestServices services;
    const std::string folder = "/home/ann/.local/share/glimmerfen";
    // The empty optional is a case of its own, with words that differ from the other three.
    const std::optional<StorageError> failures[] = {
        StorageError("full", Kind::Full), StorageError("denied", Kind::Denied, folder),
        StorageError("other", Kind::Other, {}, "Input/output error"), std::nullopt};
    // English comes last because the check after the loop reads the words in the language left set
    // here.
    for (const SystemLanguage language : {German, Russian, English}) {
        Localizator::ChangeLanguage(language);
        std::set<std::string> said;
        for (const auto& failure : failures)
            said.insert(SaveFailureNotice::Words(failure));
        // The set drops duplicates, so a size of four means that no two failures read alike in
        // this language.
        EXPECT_EQ(said.size(), std::size(failures)) << static_cast<int>(language);
        EXPECT_NE(SaveFailureNotice::Words(failures[1]).find(folder), std::string::npos);
        EXPECT_NE(SaveFailureNotice::Words(failures[2]).find("Input/output error"), std::string::npos);
    }
    EXPECT_EQ(SaveFailureNotice::Words(failures[1]),
              "Your progress is not being saved: the game may not write to /home/ann/.local/share/glimmerfen");
    EXPECT_EQ(Log::TakeFaultCount(), 0);
}

} // namespace
