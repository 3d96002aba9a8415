/*
 * Drives the New Year's quest window as a player would, with a whole game running behind it. SetUp
 * travels to the event planet, clears the popups and opens the window; the tests then press its
 * buttons at awkward moments. The window plays rewards over time while the quest state lives in
 * NewYearFeaturesHelper, so each test compares what is shown with what has been counted. Where a
 * step depends on an animation, the test plays until the window is free again.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "events/popups/event_notices.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "experiments/new_year/quests/new_year_quest_popup.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/rewards/take_rewards_popup.h"
#include "support/game_fixture.h"
#include "ui/popups/popup_system.h"

namespace {

using Helper = NewYearFeaturesHelper;

// A late game on the New Year's planet at Christmas, just joined, with snowflakes to spend.
class NewYearQuestWindow : public GameFixture {
protected:
    void SetUp() override {
        // Has to be set before Start, because the event and its quest days follow from the date. A
        // failed ASSERT in SetUp keeps the test body from running.
        date = 1798459200; // 28 December 2026, the second quest day.
        Start("late");
        ASSERT_TRUE(PlayUntil(GameEventSystem::IsInitialized));
        const Ref<CommonEventController> planet = GameEventSystem::GetGameEventController(TypeGameEvent::NewYear2020);
        planet->OpenPlanet();
        ASSERT_TRUE(PlayUntil([] { return Popups().IsPopupOpened<EventFirstOpenEventPlanetPopup>(); }));
        Play(1);
        Popups().GetActivePopup<EventFirstOpenEventPlanetPopup>()->PressYes();
        ASSERT_TRUE(PlayUntil([&] { return planet->IsPlanetShown(); }));
        // Closes popups again on each step, because others can still open after the first are
        // closed.
        PlayUntil([] {
            Popups().CloseAll();
            return Popups().GetAmountActivePopups() == 0;
        });
        Helper::AddSpecialCurrency(100);
        window = Popups().OpenPopup<NewYearQuestPopup>();
        // The window must accept input before its quests are opened.
        ASSERT_TRUE(PlayUntil([&] { return window->IsAvailableForBackPressing(); }));
        window->OpenQuestsContainer();
    }

    static PopupController& Popups() { return PopupSystem::Instance(); }
    static void PressBack() {
        Input::PressKey(Input::Key::Back);
        Play(0.2);
    }
    static int Collected() { return PlayerData::DataStatistic().PlayerStatisticData().NewYearEventQuestsCompleted; }

    Ref<NewYearSkipQuestPopup> OpenSkip() {
        window->SkipQuest();
        Play(0.1);
        // Null when the window offers no skip, as for a quest that is already done.
        return Popups().GetActivePopup<NewYearSkipQuestPopup>();
    }

    void Collect() {
        Helper::SetCurrentQuestPassed();
        window->TakeReward();
        // Waits for the reward to finish, since the window ignores another TakeReward while one is
        // being shown.
        PlayUntil([&] { return !window->IsGettingReward(); });
    }

    Ref<NewYearQuestPopup> window;
};

TEST_F(NewYearQuestWindow, ASkipCostsItsPriceUnlessTheQuestGotDoneMeanwhile) {
    // A latecomer has been given snowflakes as well.
    const double snowflakes = Helper::SpecialCurrencyCount();
    ASSERT_GE(snowflakes, 100);
    const Ref<NewYearSkipQuestPopup> skip = OpenSkip();
    ASSERT_TRUE(skip);
    // Enough taps to finish the quest behind the open skip popup. Confirming the skip now must
    // close the popup without taking snowflakes.
    Helper::TrackProgress(NewYearQuestType::TapCreatures, 500);
    skip->SkipForNewYearCurrency();
    EXPECT_EQ(Helper::SpecialCurrencyCount(), snowflakes) << "A quest done by itself was paid for.";
    EXPECT_TRUE(PlayUntil([] { return !Popups().IsPopupOpened<NewYearSkipQuestPopup>(); }));

    window->TakeReward();
    // Pressed twice in a row, yet only one quest may be counted.
    window->TakeReward();
    PlayUntil([&] { return !window->IsGettingReward(); });
    EXPECT_EQ(Collected(), 1);

    const auto amber = Helper::GetCurrentQuest();
    ASSERT_EQ(amber->Type, NewYearQuestType::GainAmber);
    const float price = Helper::GetQuestSkipPrice(*amber);
    OpenSkip()->SkipForNewYearCurrency();
    EXPECT_EQ(Helper::SpecialCurrencyCount(), snowflakes - price);
    // The reference still points to the skipped quest: it is done, but its reward has not been
    // collected.
    EXPECT_TRUE(amber->IsDue());
    EXPECT_TRUE(PlayUntil([] { return !Popups().IsPopupOpened<NewYearSkipQuestPopup>(); }));
    EXPECT_FALSE(OpenSkip()) << "A done quest offers no skip.";
}

TEST_F(NewYearQuestWindow, HoldsWhileARewardIsShownAndGivesThePresentOnce) {
    Helper::SetCurrentQuestPassed();
    window->TakeReward();
    Play(0.3);
    // Back, No and a second TakeReward all fall into the middle of the reward and must do nothing.
    PressBack();
    window->PressNo();
    window->TakeReward();
    Play(0.5);
    EXPECT_FALSE(window->IsClosing()) << "The window went in the middle of the reward.";
    EXPECT_EQ(Collected(), 1);
    // The reward stands before a blurred picture of the screen, laid exactly over it.
    const Ref<Image> backdrop = window->node->Find("Dimmer")->Get<Image>();
    EXPECT_TRUE(backdrop->GetSprite().Name().empty()) << backdrop->GetSprite().Name();
    const Rect screen = backdrop->node->ScreenRect();
    EXPECT_NEAR(screen.Size().x, Display::Size().x, 1);
    EXPECT_NEAR(screen.Size().y, Display::Size().y, 1);
    EXPECT_NEAR(screen.Center().x, Display::Size().x / 2, 1);
    ASSERT_TRUE(PlayUntil([&] { return !window->IsGettingReward(); }));
    EXPECT_TRUE(PlayUntil([&] { return !backdrop->node->IsActiveInTree(); }, 2));

    window->OpenFreeLootbox();
    EXPECT_FALSE(window->IsGettingReward()) << "No present waits before the six are done.";
    // Starts at 1 because the first quest of the pack has been collected above.
    for (int quest = 1; quest < questsPerPack; ++quest)
        Collect();
    ASSERT_TRUE(Helper::CanGetFreeLootbox());
    window->TakeReward();
    EXPECT_FALSE(window->IsGettingReward()) << "The sixth quest was collected twice.";

    window->OpenFreeLootbox();
    Play(0.5);
    PressBack();
    ASSERT_TRUE(PlayUntil([] { return Popups().IsPopupOpened<TakeRewardsPopup>(); }));
    EXPECT_FALSE(window->IsClosing());
    // The present stays claimable while its popup is open and is used up only with the answer.
    // Only then does the day index go from 0 to 1 and the calendar appear.
    EXPECT_TRUE(Helper::CanGetFreeLootbox()) << "The present is given once it has been seen.";
    Play(1);
    Popups().GetActivePopup<TakeRewardsPopup>()->PressYes();
    ASSERT_TRUE(PlayUntil([&] { return !window->IsGettingReward(); }));
    EXPECT_EQ(Helper::GetCurrentDayIndex(), 1);
    EXPECT_TRUE(Helper::IsDayFinished(0));
    EXPECT_EQ(window->GetShownKind(), NewYearQuestPopup::WindowKind::Calendar);
    window->OpenFreeLootbox();
    // Time enough for a second present to show itself, if one were given.
    Play(3);
    EXPECT_FALSE(Popups().IsPopupOpened<TakeRewardsPopup>()) << "A second present from the same day.";
    EXPECT_EQ(Helper::GetCurrentDayIndex(), 1);

    PressBack();
    EXPECT_TRUE(PlayUntil([] { return !Popups().IsPopupOpened<NewYearQuestPopup>(); })) << "Its answers are back.";
}

} // namespace
