/*
 * Drives the popup controller and its queue of lonely popups through frames and seconds of play,
 * then checks what the scene, the active count and the events say. The fixture takes both from one
 * shared PopupSystem instance and gathers events in a story string, so one comparison covers which
 * events came and in what order. Frames pass only where a test plays them, which lets it stop
 * between opening, fully open, closing and gone.
 */
#include "ui/popups/popup_system.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "support/services_fixture.h"
#include "support/touch.h"
#include "ui/dialogs/discord_popup.h"
#include "ui/dialogs/no_internet_popup.h"
#include "ui/dialogs/quit_popup.h"
#include "ui/popups/back_press_handler.h"

#include <thread>

namespace {

// Opening this type throws, which gives the tests a popup that fails on demand.
struct UnregisteredPopup : BasePopup {};

class Popups : public testing::Test, public Owner {
protected:
    // The body runs after the members below are built, so the services are already up when the
    // back key is hooked in.
    Popups() { BackPressHandler::Init(); }
    // Shutdown comes first in destruction, while the story and the services that callbacks may
    // still reach are alive.
    ~Popups() override { Engine::Shutdown(); }

    // Writes the popup's events into the story.
    Ref<QuitPopup> OpenWatched() {
        const Ref<QuitPopup> popup = popups.OpenPopup<QuitPopup>();
        popup->OpenedEvent.Add(this, [this] { story += "opened "; });
        popup->YesEvent.Add(this, [this] { story += "yes "; });
        popup->NoEvent.Add(this, [this] { story += "no "; });
        // The count is read inside the event: "closed:0" proves that the popup no longer counts as
        // active by the time it reports its closing.
        popup->ClosedEvent.Add(this, [this] { story += fmt::format("closed:{} ", popups.GetAmountActivePopups()); });
        return popup;
    }

    static void PressBack() {
        Input::PressKey(Input::Key::Back);
        PlaySeconds(0.2);
    }

    TestServices services;
    // Declaration order matters here: the services are built before the popup system is first
    // asked for, and the queue is taken from `popups`.
    PopupController& popups = PopupSystem::Instance();
    LonelyPopupManager& queue = popups.GetLonelyPopupsManager();
    std::string story;
};

} // namespace

TEST_F(Popups, CountsAtOnceShowsAfterTwoFramesAndIsGoneAfterItsAnswer) {
    // Added before the popup opens, so that the first "count" in the story is the opening itself.
    popups.OnAmountActivePopupsChangingEvent.Add(this, [this] { story += "count "; });
    const Ref<QuitPopup> popup = OpenWatched();
    EXPECT_EQ(popups.GetActivePopup<QuitPopup>(), popup);
    // Closing before it has shown has no effect: the popup still appears on the second frame and
    // takes its answer.
    popup->Close();
    PlayFrames();
    EXPECT_FALSE(FindActiveNode("QuitPopup"));
    PlayFrames();
    EXPECT_TRUE(FindActiveNode("QuitPopup"));

    PlaySeconds(0.5);
    TapNode("Quit");
    PlaySeconds(0.1);
    EXPECT_EQ(story, "count opened yes count closed:0 ");
    EXPECT_FALSE(popup);
}

// Its pages decode and reach the device while it waits to show, so that its first picture need not wait for them.
TEST_F(Popups, ItsPicturesAreOnTheDeviceBeforeItShows) {
    // Pages kept from earlier would need no new upload, and the count might not rise.
    Texture::LetGoOfPagesIdleFor(0);
    const int uploaded = Texture::PagesUploaded();
    popups.OpenPopup<QuitPopup>();
    Painter painter;
    painter.Begin(Display::Size());
    // Decoding takes real time, so this sleeps between pictures, for five seconds or so at most.
    // It plays no frames, so the popup's two-frame wait does not run out meanwhile.
    for (int frame = 0; frame < 1000 && Texture::PagesUploaded() == uploaded; ++frame) {
        painter.Show(Color::Hex(0), Color::Hex(0));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(Texture::PagesUploaded(), uploaded);
    EXPECT_FALSE(FindActiveNode("QuitPopup"));
}

TEST_F(Popups, TakesNoPressUntilItHasFullyOpened) {
    OpenWatched();
    // The fade is over, but the window is still growing.
    PlayFrames(2 + 19);
    // Two frames pass before the popup shows and 19 more while it opens. A tap that counted would
    // add "no" to the story.
    TapNode("Stay");
    PlaySeconds(0.5);
    EXPECT_EQ(story, "opened ");
}

TEST_F(Popups, AClosingPopupTakesNoMoreAnswersAndStillEnds) {
    const Ref<QuitPopup> popup = OpenWatched();
    PlaySeconds(0.2);
    // The Ref turns false once the popup is destroyed, so it is tested again after each frame.
    // Only the first PressNo may be heard, although all three calls repeat.
    for (int frame = 0; popup && frame < 10; ++frame) {
        popup->PressNo();
        popup->PressYes();
        popup->Close();
        PlayFrames();
    }
    EXPECT_EQ(story, "no closed:0 ");
}

TEST_F(Popups, TheBackKeyAnswersOnlyTheTopmostEvenIfThatWasOpenedDuringTheOthersSetUp) {
    Ref<BasePopup> inner;
    const Ref<BasePopup> outer =
        popups.OpenPopup(Layout("dialogs/no_internet"), {this, [&] { inner = OpenWatched(); }});
    // The inner popup is created while the outer is still being set up, yet it must be drawn above
    // it.
    EXPECT_GT(inner->node->SiblingIndex(), outer->node->SiblingIndex());
    // The inner popup is not fully open yet, so this press is lost. It must not fall through to
    // the outer one either.
    PressBack();
    EXPECT_EQ(story, "");

    PlaySeconds(0.5);
    PressBack();
    EXPECT_EQ(story, "opened no closed:1 ");
    PressBack();
    EXPECT_FALSE(outer);
}

TEST_F(Popups, APopupThatCannotOpenLeavesTheScreenFree) {
    // The first popup fails by its type, the second in its set-up callback. After both, neither
    // the count, the blocking panel nor a popup's node may be left behind.
    EXPECT_THROW(popups.OpenPopup<UnregisteredPopup>(), std::runtime_error);
    EXPECT_THROW(popups.OpenPopup(Layout("dialogs/quit"), {this, [] { throw std::runtime_error("broken"); }}),
                 std::runtime_error);
    EXPECT_EQ(popups.GetAmountActivePopups(), 0);
    EXPECT_FALSE(FindActiveNode("BlockPanel"));
    EXPECT_FALSE(FindActiveNode("QuitPopup"));
}

TEST_F(Popups, AnInterruptedOfferGoesToTheEndOfTheQueue) {
    queue.OpenLonelyPopup<DiscordPopup>(1);
    queue.OpenLonelyPopup<NoInternetPopup>(0);
    // A repeat of an offer already made. It must not show a second time, which the zero count at
    // the end confirms.
    queue.OpenLonelyPopup<NoInternetPopup>(0);
    OpenWatched();
    PlaySeconds(2);
    // However long the watched popup stays open, the queue adds nothing on top of it.
    EXPECT_EQ(popups.GetAmountActivePopups(), 1);

    PressBack();
    EXPECT_TRUE(popups.IsPopupOpened<NoInternetPopup>());
    PlaySeconds(0.5);
    PressBack();
    EXPECT_EQ(popups.GetAmountActivePopups(), 0);
    PlaySeconds(1.5);
    EXPECT_TRUE(popups.IsPopupOpened<DiscordPopup>());
    PressBack();
    PlaySeconds(3);
    EXPECT_EQ(popups.GetAmountActivePopups(), 0);
}

TEST_F(Popups, OffersThatAreUnreadyAbandonedOrBrokenHoldNoneUp) {
    bool ready = false;
    const auto isReady = [&] { return ready; };
    Scope feature;
    // This offer belongs to `feature` and is first in line, yet once that scope ends it must not
    // open, even when it becomes ready.
    queue.OpenLonelyPopup<QuitPopup>(&feature, isReady, nullptr, 0);
    queue.OpenLonelyPopup<DiscordPopup>(this, isReady, nullptr, 0);
    queue.OpenLonelyPopup<UnregisteredPopup>(0);
    // The queue turns the failure to open into one logged fault, where a direct OpenPopup throws.
    EXPECT_EQ(Log::TakeFaultCount(), 1);
    queue.OpenLonelyPopup<NoInternetPopup>(0);
    EXPECT_TRUE(popups.IsPopupOpened<NoInternetPopup>());
    PlaySeconds(0.5);
    PressBack();

    feature.End();
    // The offers hold `ready` by reference, so the queue sees the change the next time it asks.
    ready = true;
    PlaySeconds(1.1);
    EXPECT_TRUE(popups.IsPopupOpened<DiscordPopup>());
}
