/*
 * Walks through the rating, settings, report and quit dialogs by tapping nodes found by name, then
 * checks what the taps leave behind: an opened address, statistics, stored volumes, label texts
 * and the number of active popups. The fixture records the last opened address in openedUrl, and
 * tests that expect a second one empty it in between. TapAndWait plays time after a tap, so that a
 * popup can open or close before the next step. The last two tests step the engine themselves at
 * several frame rates and note when a picture changes.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/device/device_service.h"
#include "player_data/saving/s_player_prefs.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "support/player_fixture.h"
#include "support/touch.h"
#include "ui/dialogs/link_list.h"
#include "ui/dialogs/quit_popup.h"
#include "ui/dialogs/rate_us_popups.h"
#include "ui/popups/popup_system.h"
#include "ui/settings/settings_buttons.h"
#include "ui/sound/sound_controller.h"

namespace {

class Dialogs : public PlayerFixture, public Owner {
protected:
    void SetUp() override {
        Start();
        // A later address replaces an earlier one, so opening the same address twice shows only if
        // the string is emptied between the checks.
        Services::Device().UrlOpened.Add(this, [this](const std::string& url) { openedUrl = url; });
    }

    static void TapAndWait(std::string_view name) {
        TapNode(name);
        Play(1);
    }

    // Which panel it starts on depends on the experiments.
    static void OpenRatePopup(std::string_view panel) {
        const Ref<Node> root = PopupSystem::Instance().OpenPopup<RateUsRatePopup>()->node;
        // Both names are visited, so exactly one of the two panels is left active, whichever the
        // popup started with.
        for (const std::string_view name : {"Rating", "Thumbs"})
            root->Find(name)->SetActive(name == panel);
        Play(1);
        // The way out is held back: it must still be hidden after Play(1) and be there after a
        // further Play(1.5).
        EXPECT_FALSE(FindActiveNode("Later"));
        Play(1.5);
        EXPECT_TRUE(FindActiveNode("Later"));
    }

    // The node must be active and have a Text in it, as both results are used without a check.
    static std::string TextAt(std::string_view name) { return FindActiveNode(name)->GetInChildren<Text>()->GetText(); }
    static PlayerStatisticData& Statistics() { return PlayerData::DataStatistic().PlayerStatisticData(); }

    std::string openedUrl;
};

} // namespace

TEST_F(Dialogs, FourStarsOrAThumbUpLeadToTheStore) {
    // The first entry is the panel and the rest are tapped in order. Stars count from zero, so
    // Star3 is the fourth star.
    const std::vector<std::string_view> ways[] = {{"Rating", "Rate", "Star3", "Rate"}, {"Thumbs", "Like", "Review"}};
    for (const auto& way : ways) {
        OpenRatePopup(way.front());
        std::for_each(way.begin() + 1, way.end(), TapAndWait);
        // Reading and resetting in one go makes the second way prove itself: it must open the
        // address anew and raise the counter from 0 to 1 again.
        EXPECT_EQ(std::exchange(openedUrl, ""), LinkList::GetActualLink(TypeLink::MarketGameLink));
        EXPECT_EQ(std::exchange(Statistics().RateUsGoToMarket, 0), 1);
        EXPECT_EQ(PopupSystem::Instance().GetAmountActivePopups(), 0);
    }
}

TEST_F(Dialogs, ThreeStarsLeadToAMailThatCannotBeEmpty) {
    OpenRatePopup("Rating");
    // The last star tapped counts: Star4 stands for five stars, Star2 takes that back to three,
    // and RateUsLike ends as 2, the index of Star2. Send then comes with no message, so no address
    // may open.
    for (const std::string_view name : {"Star4", "Star2", "Rate", "Send"})
        TapAndWait(name);
    EXPECT_EQ(Statistics().RateUsLike, 2);
    EXPECT_EQ(openedUrl, "");

    TapNode("Message");
    Input::Type("Morefrogs");
    PlayFrames();
    TapAndWait("Send");
    EXPECT_TRUE(openedUrl.starts_with("mailto:"));
    EXPECT_NE(openedUrl.find("Morefrogs"), std::string::npos);
    EXPECT_EQ(Statistics().RateUsFeedback, 1);
    EXPECT_EQ(PopupSystem::Instance().GetAmountActivePopups(), 0);
}

TEST_F(Dialogs, SettingsStoreTheVolumesAndChangeTheLanguageAtOnce) {
    // The second call must not stack another popup on the first.
    SettingsButton::OpenSettings();
    SettingsButton::OpenSettings();
    EXPECT_EQ(PopupSystem::Instance().GetAmountActivePopups(), 1);
    Play(1);

    // German is tapped last, after both switches were turned off, so the "Aus" below shows that
    // open labels are rewritten without reopening the popup.
    for (const std::string_view name : {"MusicSwitch", "SoundsSwitch", "German"})
        TapNode(name);
    // The fallback of -1 tells a volume stored as 0 from one that was not stored at all.
    EXPECT_EQ(SPlayerPrefs::GetFloat("MusicVolume", -1), 0);
    EXPECT_EQ(SPlayerPrefs::GetFloat("SoundVolume", -1), 0);
    EXPECT_EQ(SoundController::Volume(), 0);
    EXPECT_EQ(TextAt("MusicSwitch"), "Aus");
    EXPECT_EQ(Statistics().CountChangedLanguage, 1);

    TapNode("MusicSwitch");
    // Switching the music back on stores 0.3, not 1.
    EXPECT_FLOAT_EQ(SPlayerPrefs::GetFloat("MusicVolume"), 0.3f);
    EXPECT_EQ(TextAt("MusicSwitch"), "An");
}

TEST_F(Dialogs, EverySettingsEntryFitsOnOneLineInEachLanguage) {
    SettingsButton::OpenSettings();
    Play(1);
    // The yardstick is taken in a known language, whichever one the player starts with. It relies
    // on the English "Community" label filling just one line.
    TapNode("English");
    Scene::Arrange();
    const float line = FindActiveNode("Community")->Find("Label")->Get<Text>()->PreferredSize().y;
    for (const std::string_view language : {"English", "German", "Russian"}) {
        TapNode(language);
        // New texts need a new layout before their sizes are measured.
        Scene::Arrange();
        for (const std::string_view entry : {"Achievements", "Saves", "Community", "MoreGames", "Report"}) {
            const Ref<Text> label = FindActiveNode(entry)->Find("Label")->Get<Text>();
            EXPECT_LE(label->PreferredSize().y, line) << language << " " << label->GetText();
            EXPECT_FALSE(label->Overflows()) << language << " " << label->GetText();
        }
    }
}

TEST_F(Dialogs, AReportClosesInTheGameButStaysOnItsOwnScreen) {
    SettingsButton::OpenSettings();
    Play(1);
    TapAndWait("Report");
    TapAndWait("Send");
    EXPECT_TRUE(std::exchange(openedUrl, "").starts_with("mailto:"));
    EXPECT_FALSE(FindActiveNode("ReportPopup"));
    TapAndWait("Close");

    // Spawned straight from its layout, with no popup around it, the report stays after Send, and
    // its Close asks the engine to quit.
    Layout("screens/report").Spawn();
    PlayFrames();
    EXPECT_EQ(TextAt("SaveFolder"), Services::DataFolder().string());
    TapAndWait("Send");
    EXPECT_TRUE(openedUrl.starts_with("mailto:"));
    EXPECT_FALSE(Engine::WantsToQuit());
    TapNode("Close");
    EXPECT_TRUE(Engine::WantsToQuit());
}

// A wave takes 1 + 8 * 0.1 = 1.8 seconds, and its first picture is due 1.1 seconds after the popup
// opens. The third is due at about 1.1 + 2 * 1.8 = 4.7, inside the limit of 6.
TEST_F(Dialogs, TheQuitPopupsCreatureWavesEveryBeatAndAHalfAtAnyFrameRate) {
    // A second of rest, and then eight pictures of a tenth of a second each.
    constexpr double firstPicture = 1.1, wave = 1.8;
    for (const double framesASecond : {12.0, 25.0, 30.0, 60.0, 144.0}) {
        const double frame = 1 / framesASecond;
        const Ref<QuitPopup> popup = PopupSystem::Instance().OpenPopup<QuitPopup>();
        const Ref<Image> creature = popup->node->Find("Creature")->Get<Image>();
        std::vector<double> waves; // when a picture came after a rest
        std::string shown = creature->GetSprite().Name();
        for (double now = 0, lastChange = 0; now < 6 && waves.size() < 3; now += frame) {
            Engine::Step(frame);
            if (creature->GetSprite().Name() == shown)
                continue;
            // Pictures within a wave follow each other after about 0.1 seconds, at 12 frames a
            // second at most a frame of 0.083 later. Only a gap that holds the rest exceeds 0.55.
            // A change is timed at the end of its step, hence now + frame.
            if (now + frame - lastChange > firstPicture / 2)
                waves.push_back(now + frame);
            lastChange = now + frame;
            shown = creature->GetSprite().Name();
        }
        // The popup is closed before the checks, because a failed ASSERT leaves the test at once.
        popup->PressNo();
        Play(1);
        ASSERT_EQ(waves.size(), 3u) << framesASecond;
        EXPECT_GE(waves[0], firstPicture - 1e-6) << framesASecond;
        // A change is seen only at the end of a frame, so a gap may be off by one frame, but the
        // error must not add up from wave to wave.
        EXPECT_NEAR(waves[1] - waves[0], wave, frame + 1e-6) << framesASecond;
        EXPECT_NEAR(waves[2] - waves[1], wave, frame + 1e-6) << framesASecond;
    }
}

TEST_F(Dialogs, TheReportsMascotBlinksEveryThreeSecondsAtAnyFrameRate) {
    for (const double framesASecond : {4.0, 10.0, 25.0, 30.0, 60.0, 144.0}) {
        const double frame = 1 / framesASecond;
        // The longest a picture can stay: its twentieth of a second, and part of a frame more.
        const double picture = 0.05 + frame;
        const Ref<Node> screen = Layout("screens/report").Spawn();
        const Ref<Image> mascot = screen->Find("Firefly")->Get<Image>();
        std::vector<double> blinks;
        std::string shown = mascot->GetSprite().Name();
        // At 4 frames a second a picture may take 0.05 + 0.25 = 0.3 seconds, so the second blink
        // comes at the latest at 3.3 + 3 + 7 * 0.3 = 8.4, before the limit of 10.
        for (double now = 0; now < 10 && blinks.size() < 2; now += frame) {
            Engine::Step(frame);
            const std::string& name = mascot->GetSprite().Name();
            // A blink is counted where an open eye turns half shut, so both the previous and the
            // present picture matter.
            if (shown.starts_with("dialogs/firefly_open") && name == "dialogs/firefly_half_up")
                blinks.push_back(now + frame);
            shown = name;
        }
        screen->Destroy();
        PlayFrames();
        EXPECT_EQ(blinks.size(), 2u) << framesASecond;
        // Skipping to the next rate, where an ASSERT would end the test, still tries the other
        // rates and keeps blinks[1] within range.
        if (blinks.size() < 2)
            continue;
        EXPECT_GE(blinks[0], 3 - 1e-6) << framesASecond;
        EXPECT_LE(blinks[0], 3 + picture) << framesASecond;
        // A blink is six pictures, and the next waits three seconds from its end.
        EXPECT_GE(blinks[1] - blinks[0], 3 + 6 * 0.05 - 1e-6) << framesASecond;
        EXPECT_LE(blinks[1] - blinks[0], 3 + 7 * picture) << framesASecond;
    }
}
