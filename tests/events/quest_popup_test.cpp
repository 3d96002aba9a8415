/*
 * Plays the quest window on a loaded save: collecting a reward, going off to do the quest, meeting
 * the video chest and opening the free one. The fixture leaves the planet shown and the window
 * open and ready, and each test goes on from there. Tests call the window's methods, press Back or
 * touch nodes, then play on until a popup or a state turns up. Results are read from the open
 * popups, the quest state behind QuestsHelper and the player's data.
 */
#include "engine/input/input.h"
#include "events/game_event_system.h"
#include "events/hud/x4_click_popup.h"
#include "events/offers/va_chest_event_game_object.h"
#include "events/offers/va_chest_event_popup.h"
#include "events/planet/common_event_controller.h"
#include "events/quests/quest_popup.h"
#include "events/quests/quests_helper.h"
#include "events/saves/event_data_wrapper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/rewards/take_rewards_popup.h"
#include "support/game_fixture.h"
#include "support/touch.h"
#include "ui/popups/popup_system.h"

namespace {

// The save has the avians' season, with the last quest of the first pack on hand.
class QuestWindow : public GameFixture {
protected:
    // The order counts: the controller and the data are looked up once the event system is ready,
    // and the window is opened once the planet is shown.
    void SetUp() override {
        Start("event_quests");
        ASSERT_TRUE(PlayUntil(GameEventSystem::IsInitialized));
        planet = GameEventSystem::GetGameEventController(TypeGameEvent::Avian);
        data = GameEventSystem::GetGameEventData(TypeGameEvent::Avian);
        planet->OpenPlanet();
        ASSERT_TRUE(PlayUntil([&] { return planet->IsPlanetShown(); }));
        // Closes popups again at each step until none is left, since more may open while time
        // plays.
        PlayUntil([] {
            Popups().CloseAll();
            return Popups().GetAmountActivePopups() == 0;
        });
        window = Popups().OpenPopup<QuestPopup>();
        // A window that answers Back has finished opening; before that the tests' presses could be
        // lost.
        ASSERT_TRUE(PlayUntil([&] { return window->IsAvailableForBackPressing(); }));
    }

    // As if the player had just turned four-fold taps on.
    static void Pass() { QuestsHelper::SetCurrentQuestPassed(); }

    static PopupController& Popups() { return PopupSystem::Instance(); }
    static void PressBack() {
        Input::PressKey(Input::Key::Back);
        Play(0.2);
    }
    // Touches the middle of a node below another, through the real hit test.
    static void TapIn(const Node* parent, std::string_view name) {
        // Brings the layout up to date first, or the rectangle read next could be an old one and
        // the touch would miss.
        Scene::Arrange();
        const Vec2 point = FindActiveNode(name, parent)->ScreenRect().Center();
        Input::Press(0, point);
        Input::Release(0, point);
        PlayFrames(4);
    }
    static int Collected() { return PlayerData::DataStatistic().PlayerStatisticData().EventQuestsCompleted; }
    // Everything that a chest's prize may add to: amber, diamonds or an egg.
    std::tuple<double, uint64_t, size_t> Riches() const {
        // PrizesSince takes these apart by position, so the order here and there must stay the
        // same.
        return {data->Amber(), PlayerData::DataResources().Diamonds(), data->GetEggs().size()};
    }
    // How many kinds of riches have grown since `before`. Amber flows in by itself too, but a prize of it is worth
    // most of an egg.
    int PrizesSince(const std::tuple<double, uint64_t, size_t>& before) const {
        const auto [amber, diamonds, eggs] = Riches();
        // If an egg cost 1000 and there were 200 amber before, the mark would be 700: a trickle of
        // 30 stays below it, a prize of 900 passes.
        const double amberPrize = std::get<0>(before) + VAChestEventPopup::EggPrice(*data) / 2;
        // Each comparison adds 0 or 1, so a result of 1 means that just one kind of prize was
        // paid.
        return (amber > amberPrize) + (diamonds > std::get<1>(before)) + (eggs > std::get<2>(before));
    }

    Ref<CommonEventController> planet;
    Ref<EventDataWrapper> data;
    Ref<QuestPopup> window;
};

TEST_F(QuestWindow, LeadsTheWayToTheFourFoldTaps) {
    window->CollectReward();
    Play(1);
    EXPECT_EQ(Collected(), 0) << "It was not done.";
    window->GoToDoQuest();
    EXPECT_TRUE(PlayUntil([] { return Popups().IsPopupOpened<X4ClickPopup>(); }));
    EXPECT_FALSE(Popups().IsPopupOpened<QuestPopup>());
}

TEST_F(QuestWindow, PaysOnceHoweverOftenItIsTapped) {
    Pass();
    const double score = data->GetScoreInfo();
    // Two calls with no time played between them, so the second has to be refused at once, not
    // when some animation ends.
    window->CollectReward();
    window->CollectReward();
    Play(0.1);
    EXPECT_EQ(Collected(), 1);
    // One payment is worth 75; paying twice would show as 150.
    EXPECT_DOUBLE_EQ(data->GetScoreInfo(), score + 75);
    ASSERT_TRUE(Popups().IsPopupOpened<TakeRewardsPopup>());

    Popups().GetActivePopup<TakeRewardsPopup>()->PressYes();
    ASSERT_TRUE(PlayUntil([] { return !Popups().IsPopupOpened<TakeRewardsPopup>(); }));
    // A third try, now that the reward's popup is gone and no longer stands in the way.
    window->CollectReward();
    Play(1);
    EXPECT_EQ(Collected(), 1);
    EXPECT_FALSE(Popups().IsPopupOpened<TakeRewardsPopup>());
    EXPECT_TRUE(QuestsHelper::CanGetFreeLootbox());
}

TEST_F(QuestWindow, AVideoChestQuestSendsTheChestOnItsWayAndCountsItsVideo) {
    // The window is first left with the four-fold taps quest on hand, to show that closing it does
    // not send the chest by itself.
    PressBack();
    ASSERT_TRUE(PlayUntil([] { return !Popups().IsPopupOpened<QuestPopup>(); }));
    const Ref<VAChestEventGameObject> chest = planet->node->GetInChildren<VAChestEventGameObject>();
    ASSERT_FALSE(chest->IsActiveChest()) << "Only a quest of the chest sends it.";

    // Leaving the window is the way to the chest, as its button is.
    QuestsHelper::GetCurrentQuest()->Type = QuestType::GetVAChest;
    // The quest was changed in place, so the window has to be opened anew to work with the chest's
    // quest.
    window = Popups().OpenPopup<QuestPopup>();
    ASSERT_TRUE(PlayUntil([&] { return window->IsAvailableForBackPressing(); }));
    PressBack();
    ASSERT_TRUE(PlayUntil([] { return !Popups().IsPopupOpened<QuestPopup>(); }));
    EXPECT_TRUE(chest->IsActiveChest());

    Play(2);
    TapIn(chest->node, "FlyingChest");
    ASSERT_TRUE(PlayUntil([] { return Popups().IsPopupOpened<VAChestEventPopup>(); }));
    const Ref<VAChestEventPopup> offer = Popups().GetActivePopup<VAChestEventPopup>();
    ASSERT_TRUE(PlayUntil([&] { return offer->IsAvailableForBackPressing(); }));
    // Touching the chest and seeing its offer is not enough; the quest is done only after the
    // video.
    EXPECT_FALSE(QuestsHelper::GetCurrentQuest()->IsDone());
    TapIn(offer->node, "WatchVideo");
    EXPECT_TRUE(PlayerData::IsRewardShowing);
    // The longer limit leaves time for the video to run.
    ASSERT_TRUE(PlayUntil([] { return Popups().IsPopupOpened<TakeRewardsPopup>(); }, 60));
    EXPECT_TRUE(QuestsHelper::GetCurrentQuest()->IsDone());
}

TEST_F(QuestWindow, TheChestIsGivenOnceAndHoldsTheWindowMeanwhile) {
    // Collecting the pack's last quest is what makes the free chest available.
    Pass();
    window->CollectReward();
    Play(0.5);
    Popups().GetActivePopup<TakeRewardsPopup>()->PressYes();
    ASSERT_TRUE(PlayUntil([&] { return !window->IsGettingReward(); }));

    const auto riches = Riches();
    // Back, the No button and a second opening all come while the chest is opening, and none may
    // have any effect.
    window->OpenFreeLootbox();
    Play(0.5);
    PressBack();
    window->PressNo();
    window->OpenFreeLootbox();
    ASSERT_TRUE(PlayUntil([] { return Popups().IsPopupOpened<TakeRewardsPopup>(); }));
    EXPECT_FALSE(window->IsClosing()) << "The window went while the chest opened.";
    EXPECT_EQ(PrizesSince(riches), 1);
    EXPECT_FALSE(QuestsHelper::CanGetFreeLootbox());

    Play(1);
    Popups().GetActivePopup<TakeRewardsPopup>()->PressYes();
    ASSERT_TRUE(PlayUntil([&] { return !window->IsGettingReward(); }));
    // Taken after the first prize, so that only a second one could count as growth.
    const auto paid = Riches();
    window->OpenFreeLootbox();
    // That nothing opens means something only after enough time for a chest to have opened.
    Play(3);
    EXPECT_FALSE(Popups().IsPopupOpened<TakeRewardsPopup>()) << "A second chest from the same pack.";
    EXPECT_EQ(PrizesSince(paid), 0);
    // Taking the chest has already begun the next pack.
    EXPECT_EQ(QuestsHelper::GetPackProgress(), 0);

    PressBack();
    EXPECT_TRUE(PlayUntil([] { return !Popups().IsPopupOpened<QuestPopup>(); })) << "Its answers are back.";
}

} // namespace
