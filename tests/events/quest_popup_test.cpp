#include "engine/input/input.h"
#include "events/game_event_system.h"
#include "events/hud/x4_click_popup.h"
#include "events/planet/common_event_controller.h"
#include "events/quests/quest_popup.h"
#include "events/quests/quests_helper.h"
#include "events/saves/event_data_wrapper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/rewards/take_rewards_popup.h"
#include "support/game_fixture.h"
#include "ui/popups/popup_system.h"

namespace {

// The save has the avians' season, with the last quest of the first pack on hand.
class QuestWindow : public GameFixture {
protected:
    void SetUp() override {
        Start("event_quests");
        ASSERT_TRUE(PlayUntil(GameEventSystem::IsInitialized));
        planet = GameEventSystem::GetGameEventController(TypeGameEvent::Avian);
        data = GameEventSystem::GetGameEventData(TypeGameEvent::Avian);
        planet->OpenPlanet();
        ASSERT_TRUE(PlayUntil([&] { return planet->IsPlanetShown(); }));
        PlayUntil([] {
            Popups().CloseAll();
            return Popups().GetAmountActivePopups() == 0;
        });
        window = Popups().OpenPopup<QuestPopup>();
        ASSERT_TRUE(PlayUntil([&] { return window->IsAvailableForBackPressing(); }));
    }

    // As if the player had just turned four-fold taps on.
    static void Pass() { QuestsHelper::SetCurrentQuestPassed(); }

    static PopupController& Popups() { return PopupSystem::Instance(); }
    static void PressBack() {
        Input::PressKey(Input::Key::Back);
        Play(0.2);
    }
    static int Collected() { return PlayerData::DataStatistic().PlayerStatisticData().EventQuestsCompleted; }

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
    window->CollectReward();
    window->CollectReward();
    Play(0.1);
    EXPECT_EQ(Collected(), 1);
    EXPECT_DOUBLE_EQ(data->GetScoreInfo(), score + 75);
    ASSERT_TRUE(Popups().IsPopupOpened<TakeRewardsPopup>());

    Popups().GetActivePopup<TakeRewardsPopup>()->PressYes();
    ASSERT_TRUE(PlayUntil([] { return !Popups().IsPopupOpened<TakeRewardsPopup>(); }));
    window->CollectReward();
    Play(1);
    EXPECT_EQ(Collected(), 1);
    EXPECT_FALSE(Popups().IsPopupOpened<TakeRewardsPopup>());
    EXPECT_TRUE(QuestsHelper::CanGetFreeLootbox());
}

TEST_F(QuestWindow, TheChestIsGivenOnceAndHoldsTheWindowMeanwhile) {
    Pass();
    window->CollectReward();
    Play(0.5);
    Popups().GetActivePopup<TakeRewardsPopup>()->PressYes();
    ASSERT_TRUE(PlayUntil([&] { return !window->IsGettingReward(); }));

    const int items = data->GetAmountGameItems();
    window->OpenFreeLootbox();
    Play(0.5);
    PressBack();
    window->PressNo();
    window->OpenFreeLootbox();
    ASSERT_TRUE(PlayUntil([] { return Popups().IsPopupOpened<TakeRewardsPopup>(); }));
    EXPECT_FALSE(window->IsClosing()) << "The window went while the chest opened.";
    EXPECT_EQ(data->GetAmountGameItems(), items + 1);
    EXPECT_FALSE(QuestsHelper::CanGetFreeLootbox());

    Play(1);
    Popups().GetActivePopup<TakeRewardsPopup>()->PressYes();
    ASSERT_TRUE(PlayUntil([&] { return !window->IsGettingReward(); }));
    window->OpenFreeLootbox();
    Play(3);
    EXPECT_FALSE(Popups().IsPopupOpened<TakeRewardsPopup>()) << "A second chest from the same pack.";
    EXPECT_EQ(data->GetAmountGameItems(), items + 1);
    EXPECT_EQ(QuestsHelper::GetPackProgress(), 0);

    PressBack();
    EXPECT_TRUE(PlayUntil([] { return !Popups().IsPopupOpened<QuestPopup>(); })) << "Its answers are back.";
}

} // namespace
