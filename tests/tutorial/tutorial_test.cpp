/*
 * Plays the tutorial in the running game: lessons, the pointing hand, the narrator, the comics and
 * the hints that come later. A test starts from a named save, often edited before the game reads
 * it, then lets game time pass and touches the screen. It checks which lesson runs, where the hand
 * points and what the save has recorded. The pauses matter, as many steps ignore touches that come
 * too early or begin only after a delay.
 */
#include "engine/render/camera.h"
#include "experiments/roulette/transfer_roulette_helper.h"
#include "field/capsules/gold_bubble_indicator.h"
#include "field/creatures/cat_controller.h"
#include "field/geometry/cats_life_zone.h"
#include "field/income/start_collect_popup.h"
#include "field/loop/game_controller.h"
#include "game_data/upgrade_shop/upgrade_shop_element.h"
#include "game_data/upgrade_shop/upgrade_shop_popup.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/records/history_save_data.h"
#include "player_data/records/save_data.h"
#include "player_data/saving/save_controller.h"
#include "player_data/wrappers/planet_progress_data_wrapper.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "space/missions/mission_popup.h"
#include "support/game_fixture.h"
#include "support/test_owner.h"
#include "support/touch.h"
#include "tutorial/comics/comics_controller.h"
#include "tutorial/field_view.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_hand.h"
#include "ui/dialogs/quit_popup.h"
#include "ui/dialogs/rate_us_popups.h"
#include "ui/discovery/new_creature_is_opened_popup.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/main_screen/main_menu_buttons_controller.h"
#include "ui/popups/popup_system.h"

namespace {

using enum TypeTutorialScenario;

// The accessors at the end look up the game's controllers anew on each call and dereference them,
// so they can be used only after Start.
class Tutorial : public GameFixture {
protected:
    // A player with ten creatures and two regions, who has passed only these lessons.
    void StartHavingPassed(std::vector<TypeTutorialScenario> passed) {
        // Replaces the save's whole list, so a lesson not named here counts as not yet passed.
        Start("middle", [&](SaveData& save) { save.ProgressData.PassedTutorialScenarios = passed; });
    }

    // With these four passed, the tap lesson is the next to come. It begins as a popup closes,
    // which is why one is opened and closed here; the last pause gives the hand time to arrive.
    void StartTapLesson() {
        StartHavingPassed({Merge, BuyCat, RateUs, BuyImprovement});
        Play(1);
        OpenAndClosePopup();
        ASSERT_EQ(Running(), TapTeaching);
        Play(1.5);
    }

    static void OpenAndClosePopup() {
        const Ref<QuitPopup> popup = PopupSystem::Instance().OpenPopup<QuitPopup>();
        Play(1);
        popup->Close();
        // A popup takes a while to go after Close, and the field counts as covered until then.
        PlayUntil([] { return !FieldView::IsPopupOpen(); });
    }

    static void GoToRegion(int idRegion) {
        GuiController::Instance()->MainGameWindow().TryChangeRegion(idRegion);
        Play(3);
    }

    // Touches a bare pixel, whatever lies there, while TapNode looks for a node by its name. The
    // frames after it let the game react.
    static void Touch(Vec2 pixel) {
        Input::Press(0, pixel);
        Input::Release(0, pixel);
        PlayFrames(4);
    }

    // More than no lesson running: the interface must be unblocked, and the game must save again
    // by itself, which it does not do during a lesson.
    static void ExpectPlayable() {
        EXPECT_EQ(Running(), None);
        EXPECT_FALSE(GuiController::Instance()->GetIsBlock());
        const uint32_t saves = PlayerData::GetCountSaves();
        EXPECT_TRUE(PlayUntil([saves] { return PlayerData::GetCountSaves() > saves; }));
    }

    // Asks the spot for its place at each call, so a creature that walks is followed. A distance
    // under 2 allows for the hand lagging slightly behind.
    static bool PointsAt(const TutorialHand::Spot& spot) {
        return Hand().IsActive() && glm::distance(Hand().ScreenPosition(), spot()) < 2;
    }

    static TypeTutorialScenario Running() { return TutorialController::GetActiveTypeTutorialScenario(); }
    static Node& Hand() { return *TutorialController::Instance()->TutorialHand().node; }
    static CatController& Cats() { return *GameController::Instance()->GetCatController(); }
    static NarrativeTutorialController& Narrator() { return *NarrativeTutorialController::Instance(); }
};

TEST_F(Tutorial, LessonsThatAreOverduePassAtStartUpAndLeaveANormalGame) {
    constexpr double away = 1800;
    Start("middle", [&](SaveData& save) {
        save.ProgressData.PassedTutorialScenarios = {RateUs, TapTeaching};
        save.LastSaveSynchronized = date - away;
    });
    // The order counts: the two from the save stay in front, and those that pass at the start are
    // added behind them.
    const std::vector passed = {RateUs, TapTeaching, Merge, BuyCat, BuyImprovement, TravelBetweenRegion};
    EXPECT_EQ(Document().ProgressData.PassedTutorialScenarios, passed);
    EXPECT_TRUE(TutorialController::Instance()->CanStartNormalGame());
    // Their saves do not make the time away look shorter.
    ASSERT_TRUE(PlayUntil([] { return PopupSystem::Instance().IsPopupOpened<StartCollectPopup>(); }));
    // Half an hour away must show as about 1800 seconds. The 5 allow for the time that passes
    // until the popup is up.
    EXPECT_NEAR(PlayerData::DataResources().MoneyBox()->GetTimeOfWorkingMoneyBox(), away, 5);
    PopupSystem::Instance().GetActivePopup<StartCollectPopup>()->PressNo();
    ExpectPlayable();
}

// Lessons that pass at the start save the game as they go; the time away is still the player's.
TEST_F(Tutorial, LessonsThatPassAtStartUpLeaveTheAbsenceToTheMoneyBox) {
    constexpr double away = 1800;
    Start("middle", [&](SaveData& save) {
        save.ProgressData.PassedTutorialScenarios = {RateUs, TapTeaching};
        save.LastSaveSynchronized = date - away;
    });
    ASSERT_TRUE(PlayUntil([] { return PopupSystem::Instance().IsPopupOpened<StartCollectPopup>(); }));
    EXPECT_EQ(Running(), None);
    EXPECT_NEAR(PlayerData::DataResources().MoneyBox()->GetTimeOfWorkingMoneyBox(), away, 5);
}

// Only Merge is passed. The purchase lesson is over at once with this save, and the rating lesson
// that follows it must be the one reported as running.
TEST_F(Tutorial, ALessonThatBeginsBehindOneThatPassedAtOnceCountsAsRunning) {
    StartHavingPassed({Merge});
    EXPECT_EQ(Running(), RateUs);
    const uint32_t saves = PlayerData::GetCountSaves();
    // Back must not close the rating during the lesson. The popup is still there to be closed
    // below, and five seconds bring no save.
    Input::PressKey(Input::Key::Back);
    Play(5);
    EXPECT_EQ(PlayerData::GetCountSaves(), saves);

    PopupSystem::Instance().GetActivePopup<RateUsRatePopup>()->Close();
    EXPECT_TRUE(PlayUntil([] { return TutorialController::IsTutorialStepPass(BuyImprovement); }));
}

TEST_F(Tutorial, TheTapLessonWaitsForACreatureToPointAt) {
    StartHavingPassed({Merge, BuyCat, RateUs, BuyImprovement});
    Play(1);
    // Without a creature the closing popup starts no lesson, and the game stays playable.
    Cats().DeactivateAllCats();
    OpenAndClosePopup();
    ExpectPlayable();

    GameController::Instance()->RefreshCats();
    Play(1);
    // The creatures' return does not start the lesson by itself; another popup has to close.
    OpenAndClosePopup();
    EXPECT_EQ(Running(), TapTeaching);
}

TEST_F(Tutorial, TheTapLessonMovesOnToAnotherCreatureAndEndsWithTheLast) {
    StartTapLesson();
    FieldView::BestCreature()->KillCreature();
    Play(0.1);
    // BestCreature is asked again after the kill, so this is the next best one, and the hand must
    // have moved there within a tenth of a second.
    EXPECT_TRUE(PointsAt(TutorialHand::SpotOf(FieldView::BestCreature()->node)));

    // With nobody left to point at, the lesson ends instead of holding up the game.
    Cats().DeactivateAllCats();
    Play(1);
    EXPECT_FALSE(Hand().IsActive());
    ExpectPlayable();
}

TEST_F(Tutorial, LeavingTheRegionEndsTheTapLesson) {
    StartTapLesson();
    GoToRegion(1);
    // Leaving counts as passing, so the lesson does not come back.
    EXPECT_TRUE(TutorialController::IsTutorialStepPass(TapTeaching));
    ExpectPlayable();
}

TEST_F(Tutorial, TheAsteroidLessonPassesAlsoWhenTheStationIsClosedInTheMiddle) {
    Start("penniless");
    const Ref<MissionPopup> station = PopupSystem::Instance().OpenPopup<MissionPopup>();
    Play(1);
    OpenAndClosePopup(); // The lesson looks at the station again, and still begins only once.
    TapNode("Start");
    Play(2);
    EXPECT_EQ(Running(), AsteroidMinigame);
    EXPECT_TRUE(Hand().IsActive());

    Input::PressKey(Input::Key::Back);
    Play(0.5);
    // Back leaves the station open while the lesson runs. The reference would be empty if the
    // popup had gone.
    EXPECT_TRUE(station);
    TapNode("Close");
    PlayUntil([] { return !FieldView::IsPopupOpen(); });
    // Closing the station by its own button passes the lesson, although the minigame was not
    // finished.
    EXPECT_TRUE(TutorialController::IsTutorialStepPass(AsteroidMinigame));
    EXPECT_FALSE(Hand().IsActive());
    ExpectPlayable();
}

TEST_F(Tutorial, RestsAreTimedFromTheLastTouchUntilTheLongestIsReached) {
    Start("middle");
    // A reference into the live save, so each check below reads the value of that moment.
    const int& longest = Document().AchievementData.AchievementIdleLength;
    Play(8);
    Touch({10, 400});
    Play(8);
    // Sixteen seconds have passed, but the touch split them into two rests of eight, and neither
    // reaches the first mark.
    EXPECT_EQ(longest, 0);
    Play(3);
    // The rest is now eleven seconds long and is recorded as 10. Fifteen more make 26, recorded as
    // 25, which is the second level.
    EXPECT_EQ(longest, 10);
    Play(15);
    EXPECT_EQ(longest, 25);
    EXPECT_EQ(PlayerData::DataAchievement().GetLevelOfAchievement(TypeAchievement::DoNothing), 2);
}

TEST_F(Tutorial, TheNarratorSaysEachThingOnceAndIsHeardOutBeforeHeLeaves) {
    // Marks all fifteen steps as not yet heard, so that each has something to say.
    Start("middle", [](SaveData& save) { save.ProgressData.IsStepShown.assign(15, false); });
    for (const NarrativeStep step : EnumValues<NarrativeStep>()) {
        SCOPED_TRACE(EnumName(step));
        int finished = 0;
        const auto show = [&] {
            const Callback<> count{TestOwner(), [&] { ++finished; }};
            step == NarrativeStep::RouletteInGame ? Narrator().ShowRouletteMessage(step, nullptr, count)
                                                  : Narrator().ShowStep(step, nullptr, count);
        };
        // Where he stands aside, the field is free, and his words are what lets him go.
        const char* const dismiss = step == NarrativeStep::FirstMerge ? "Words" : "Narrator";
        show();
        PlayFrames(1);
        EXPECT_TRUE(FindActiveNode("Narrator")) << "The delay only keeps it from being dismissed.";
        Play(1.5);
        // About a second and a half in, a tap is still ignored. Half a second later the same tap
        // sends him away.
        TapNode(dismiss);
        EXPECT_TRUE(Narrator().IsActive());
        Play(0.5);
        TapNode(dismiss);
        // The step has been heard by now, so asking for it again must not bring him back. Both
        // calls together end in one callback.
        show();
        EXPECT_FALSE(Narrator().IsActive());
        Play(2);
        EXPECT_EQ(finished, 1);
    }
    EXPECT_FALSE(FindActiveNode("Dimming"));
}

// The save is of a game whose narrator had only four steps, of which the third was never shown.
TEST_F(Tutorial, TheNarratorTellsWhatASaveOfFewerStepsHasNotHeard) {
    Start("few_steps");
    using enum NarrativeStep;
    // The second value is whether the step counts as heard in that save. The narrator must appear
    // exactly where it is false, also for steps that the save has no entry for.
    for (const auto& [step, heard] : {std::pair{FirstMerge, true},
                                      {BranchChoice, true},
                                      {NewEpoch, false},
                                      {LastCreature, false},
                                      {RouletteInGame, false}}) {
        SCOPED_TRACE(EnumName(step));
        step == RouletteInGame ? Narrator().ShowRouletteMessage(step) : Narrator().ShowStep(step);
        EXPECT_EQ(Narrator().IsActive(), !heard);
        if (Narrator().IsActive()) {
            // Long enough for the tap to count, so that he is gone before the next step.
            Play(2);
            TapNode("Narrator");
        }
    }
    PlayerData::Save(true);
    const std::vector<bool>& stored = Document().ProgressData.IsStepShown;
    // The short list has grown to full length. Steps told above are marked, and one that was not
    // asked for stays unheard.
    ASSERT_EQ(stored.size(), 15u);
    EXPECT_TRUE(stored[static_cast<size_t>(RouletteInGame)]);
    EXPECT_FALSE(stored[static_cast<size_t>(ChestTutorial)]);
}

// Creatures stand no lower than the field's lowest line, and grow upward from it.
TEST_F(Tutorial, TheNarratorsPromptLiesBelowWhereAnyCreatureCanStand) {
    Start("middle", [](SaveData& save) { save.ProgressData.IsStepShown.assign(15, false); });
    Narrator().ShowStep(NarrativeStep::FirstMerge);
    Play(2);
    for (const Vec2& window : {Vec2(540, 1260), Vec2(720, 1280), Vec2(960, 1280)}) {
        SCOPED_TRACE(window.x);
        Display::FitInto(window);
        // The zone works out its bounds from the display, so it is set up again for each window,
        // and the interface is arranged before its rectangles are read.
        Scene::Find<CatsLifeZone>()->Init();
        Scene::Arrange();
        const float lowestFeet = Camera::WorldToScreen({0, CatsLifeZone::GetMinYPositionOfSafeLifeZone()}).y;
        const Rect prompt = FindActiveNode("Text", FindActiveNode("Prompt").Get())->ScreenRect();
        // Screen y grows upward: the prompt's upper edge must stay under the lowest feet, and its
        // lower edge above the bottom of the screen.
        EXPECT_LT(prompt.max.y, lowestFeet);
        EXPECT_GT(prompt.min.y, 0);
    }
    // The display is shared by all tests, so its usual size is put back.
    Display::FitInto(Display::referenceSize);
}

TEST_F(Tutorial, AfterTheSecondComicsPageTheNarratorWaitsForPopups) {
    Start("early");
    ComicsController::Instance()->ShowComicsPage(ComicsController::introPage);
    ComicsController::Instance()->ShowComicsPage(2);
    // After these two calls no comic is on the screen, so the one below starts from a free field.
    EXPECT_FALSE(ComicsController::Instance()->IsShowing());

    ComicsController::Instance()->ShowComicsPage(ComicsController::spacePage);
    // Opened while the comic still shows, to be in the narrator's way once the comic ends.
    const Ref<QuitPopup> popup = PopupSystem::Instance().OpenPopup<QuitPopup>();
    for (const char* panel : {"Launch", "Flight", "Worlds"}) {
        TapNode("SpaceComics"); // Too early to count.
        // A panel takes a tap only after about a second. The early tap must not have skipped it,
        // so the expected panel is still there to be found.
        Play(1.1);
        EXPECT_TRUE(FindActiveNode(panel));
        TapNode("SpaceComics");
    }
    Play(1.1);
    EXPECT_FALSE(ComicsController::Instance()->IsShowing());
    EXPECT_FALSE(Narrator().IsActive());
    popup->Close();
    EXPECT_TRUE(PlayUntil([] { return Narrator().IsActive(); }));
}

TEST_F(Tutorial, TheBubbleHintOutlastsATouchButNotATapOnTheBubbles) {
    Start("middle");
    PlanetProgressDataWrapper& progress = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
    // Marks the upgrade as bought without the shop, so the pointer that follows a purchase there
    // plays no part.
    progress.PlanetImprovementsData().GetImprovementData(TypeImprovement::CapsuleRegion2)->SetAsBought();
    Play(5);
    // The hint keeps quiet in the region where the game starts and comes only after the move
    // below.
    EXPECT_FALSE(Hand().IsActive());

    GoToRegion(1);
    Play(6);
    // A touch elsewhere leaves the hand in place; one on the bubbles sends it away. The statistics
    // count the hint once.
    Touch({10, 400});
    const auto bubbles = TutorialHand::SpotOfWidget(GuiController::Instance()->MainGameWindow().GetEggProgress()->node);
    EXPECT_TRUE(PointsAt(bubbles));
    Touch(bubbles());
    Play(1);
    EXPECT_FALSE(Hand().IsActive());
    EXPECT_EQ(Document().StatisticData.StartBubbleTapContextTutor, 1);
}

TEST_F(Tutorial, TheFirstBubblesBoughtArePointedAtAsTheShopCloses) {
    // Plenty of every currency, so that the purchase cannot fail for want of money.
    Start("middle", [](SaveData& save) { save.ResourcesData.SpecialMoney.assign(8, 1e9); });
    GoToRegion(1);
    const auto shop = PopupSystem::Instance().OpenPopup<UpgradeShopPopup>();
    Play(1);
    // Buys through the row itself, without a tap that would depend on how far the list is
    // scrolled.
    shop->node->Find("AllRows")->Find("CapsuleRegion2")->Get<UpgradeShopElement>()->Buy();
    shop->Close();
    PlayUntil([] { return !FieldView::IsPopupOpen(); });
    // Much shorter than the six seconds of the test before: here the purchase brings the hand, not
    // a wait.
    Play(1.5);
    const auto bubbles = TutorialHand::SpotOfWidget(GuiController::Instance()->MainGameWindow().GetEggProgress()->node);
    EXPECT_TRUE(PointsAt(bubbles));
}

TEST_F(Tutorial, TheCreatureHintComesWithItsTimerAndLeavesAtATouch) {
    Start("middle");
    // A timer of two seconds, so the hint is due well within the five that follow.
    TimeController::Instance().CreateTimer(TypeTimer::Event25Click, 2);
    Play(5);
    EXPECT_TRUE(PointsAt(TutorialHand::SpotOf(FieldView::BestCreature()->node)));
    // Any touch ends this hint, unlike the one for the bubbles, and it does not return in the next
    // five seconds.
    Touch({10, 400});
    Play(5);
    EXPECT_FALSE(Hand().IsActive());
    EXPECT_EQ(Document().StatisticData.StartTapCreatureContextTutor, 1);
}

TEST_F(Tutorial, AWheelThatTheNarratorNeedNotIntroduceIsOpenAtOnce) {
    Start("middle", [](SaveData& save) { save.ProgressData.IsStepShown.assign(15, true); });
    ASSERT_TRUE(TransferRouletteHelper::IsExperimentActive());
    // The wheel has to be closed beforehand, or the last check would prove nothing.
    ASSERT_FALSE(TransferRouletteHelper::IsOpen());
    Narrator().ShowRouletteMessage(NarrativeStep::RouletteInGame);
    EXPECT_FALSE(Narrator().IsActive());
    // No frame is played in between, so the wheel opens within the call itself.
    EXPECT_TRUE(TransferRouletteHelper::IsOpen());
}

TEST_F(Tutorial, NoInterstitialBreaksIntoALesson) {
    // The rating is asked at once, and a discovery that brings an interstitial comes on top of it.
    Start("middle", [](SaveData& save) {
        // Leaves the rating lesson as the next one, so it begins right at the start.
        save.ProgressData.PassedTutorialScenarios = {Merge, BuyCat};
        // Experiments are kept in the player's history, which is stored apart from the save, so it
        // is loaded, changed and written back before the game starts.
        auto history = SaveController::LoadPrefData<HistorySaveData>(Constants::PrefsPlayersHistorySaveKey).value();
        history.VersionsHistory[0].ActiveExperiments = {"NewCurrencySinks"};
        SaveController::SavePrefData(Constants::PrefsPlayersHistorySaveKey, history);
    });
    const int watched = Document().StatisticData.ValueOfWatchedInterstitial;
    // Raises the event itself, as if creature 5 had just been discovered, without any merging.
    PlayerData::DataPlanets().GetPlanet(0)->PlanetProgressData().OpenedNewCreatureEvent.Raise(5);
    Play(1);
    PopupSystem::Instance().GetActivePopup<NewCreatureIsOpenedPopup>()->Close();
    Play(1);
    // Closing the discovery is where an interstitial could come, and the lesson underneath must
    // still be running.
    ASSERT_EQ(Running(), RateUs);
    PopupSystem::Instance().GetActivePopup<RateUsRatePopup>()->Close();
    Play(1);
    EXPECT_EQ(Running(), None);
    // Compared with the count from before the discovery, and only after the lesson has ended, so
    // one that was merely put off until then would show as well.
    EXPECT_EQ(Document().StatisticData.ValueOfWatchedInterstitial, watched);
}

} // namespace
