/*
 * Checks what the player sees of money and progress: the coin and diamond counters, the labels and
 * diamonds that fly up from the field, and the level bar. The tests change the wallet or the
 * planet's data and compare the text of the widgets, found by node name, with the new state. The
 * flying objects come from a pool and are used again, so the tests also check that nothing of an
 * earlier use is left on them. MoneyPanel, GainEffects and LevelBar are one fixture under three
 * names.
 */
#include "engine/ui/text.h"
#include "field/money_panel/money_information_panel.h"
#include "field/money_panel/money_objects_pool.h"
#include "field/planet_level/merge_scale_controller.h"
#include "game_data/game_helper.h"
#include "player_data/player_data.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "support/game_fixture.h"
#include "support/touch.h"

namespace {

using MoneyPanel = GameFixture;
using GainEffects = GameFixture;
using LevelBar = GameFixture;

// Needs a started game, as it returns the wallet of the loaded player data.
PlayerResourcesDataWrapper& Wallet() {
    return PlayerData::DataResources();
}

// Searches for the label only below the widget, because names such as "Amount" occur in more than
// one. Both nodes must be active.
std::string TextOf(std::string_view widget, std::string_view label) {
    return FindActiveNode(label, FindActiveNode(widget))->Get<Text>()->GetText();
}

TEST_F(MoneyPanel, FollowsTheWalletAndCountsUpToANewIncome) {
    Start("middle");
    Wallet().RemoveMoney(55, TypeMoney::Diamond);
    Wallet().AddMoney(7e9, TypeMoney::Coin);
    // No frame is played before this, so the panel has to follow the wallet's events at once.
    EXPECT_EQ(TextOf("Diamonds", "Amount"), " 5");
    EXPECT_EQ(TextOf("Coins", "Amount"), "7B");

    const std::string income = GameHelper::FormatPrice(std::floor(Wallet().CoinsPerSecond())) + " / sec";
    MoneyInformationPanel::Instance()->RefreshCPSWithAnim();
    Play(0.8);
    // Begins the count anew at 0.8 s. At 2.1 s the first count would be over but the second, 1.3 s
    // old, is not; at 1.8 s of its own it is.
    MoneyInformationPanel::Instance()->RefreshCPSWithAnim();
    Play(1.3);
    EXPECT_NE(TextOf("Coins", "Income"), income);
    Play(0.5);
    EXPECT_EQ(TextOf("Coins", "Income"), income);
    EXPECT_FALSE(FindActiveNode("IncomeGlow"));
}

TEST_F(MoneyPanel, FollowsIncomeThatIsPaidWithoutAnEvent) {
    Start("middle");
    Wallet().RemoveMoney(Wallet().Coins(), TypeMoney::Coin);
    EXPECT_EQ(TextOf("Coins", "Amount"), "0");
    // How the field's income comes in every second, between the creatures' own coins.
    Wallet().AddCoinsToPlanet(1e9, PlayerData::DataPlanets().GetIndexOfCurrentPlanet());
    // No event announces these coins, so the panel notices them by itself in the next frame.
    PlayFrames(1);
    EXPECT_EQ(TextOf("Coins", "Amount"), "1B");
}

TEST_F(GainEffects, ALabelComesBackPlainAfterACriticalTap) {
    // Without creatures no coins drop by themselves, which would take labels from the pool or
    // change the wallet.
    Start("middle", [](SaveData& save) { save.PlanetsData.PlanetsList[0]->PlanetResourceData.Cretures.clear(); });
    const Ref<CoinObjectScript> critical = MoneyObjectsPool::GetCoinObject();
    critical->SetX25ClickAnimation();
    critical->Show({0, 0}, "+250", TypeMoneyBoost::X2);
    critical->SetX25ClickEffect();
    for (int count = 0; count < 12; ++count)
        MoneyObjectsPool::GetCoinObject()->Show({0, 0}, "+1", TypeMoneyBoost::X1);
    Play(1.5);
    EXPECT_TRUE(critical->node->IsActive());
    Play(0.6);

    // The rest makes sense only if the pool gives back the very label that was critical.
    ASSERT_EQ(MoneyObjectsPool::GetCoinObject(), critical);
    critical->Show({0, 0}, "+10", TypeMoneyBoost::X1);
    EXPECT_EQ(critical->node->Scale(), Vec2(1));
    EXPECT_EQ(critical->node->GetInChildren<Text>()->color, Color::White());
    // The longer life must be gone as well: the critical label was still there after 1.5 s, a
    // plain one is gone after 1.1 s.
    Play(1.1);
    EXPECT_FALSE(critical->node->IsActive());
}

TEST_F(GainEffects, ADiamondPaysAtItsBurstAndOnlyWhenAskedTo) {
    Start("middle", [](SaveData& save) { save.PlanetsData.PlanetsList[0]->PlanetResourceData.Cretures.clear(); });
    const uint64_t diamonds = Wallet().Diamonds();
    const Ref<DiamondObjectScript> atRightEdge = MoneyObjectsPool::GetDiamondObject();
    atRightEdge->Show({2.5f, 0}, 3, true);
    MoneyObjectsPool::GetDiamondObject()->Show({-2.5f, 0}, 40, false);
    Play(0.8);
    // It started at 2.5, so its jump leads inwards from the edge of the screen.
    EXPECT_LT(atRightEdge->node->Find("Jumping")->WorldPosition().x, 2);
    EXPECT_EQ(Wallet().Diamonds(), diamonds);
    Play(1.3);
    // Only the 3 are paid; the 40 were shown with false and are for the eye alone.
    EXPECT_EQ(Wallet().Diamonds(), diamonds + 3);
    EXPECT_FALSE(FindActiveNode("DiamondGain"));
}

TEST_F(LevelBar, PaysEachLevelOnce) {
    Start("middle");
    PlanetLevelDataWrapper& level = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetLevelData();
    const uint64_t diamonds = Wallet().Diamonds();
    // Goes one merge past the target, so the bar rises a level and carries 1 over.
    for (int merges = level.GetMerges(); merges < level.GetFullTarget() + 1; ++merges)
        level.AddMerge();
    Play(0.5);
    EXPECT_EQ(TextOf("LevelBar", "Level"), "7");
    EXPECT_EQ(TextOf("LevelBar", "Label"), "1 / 50");
    EXPECT_EQ(Wallet().Diamonds(), diamonds + 1);
    EXPECT_TRUE(FindActiveNode("Crystal"));

    // As when an upgrade lowers the target.
    Document().PlanetsData.PlanetsList[0]->PlanetProgressData.PlanetLevelData->NumberOfMerges = 103;
    MergeScaleController::Refresh();
    Play(4);
    MergeScaleController::Refresh();
    Play(0.5);
    // The 103 merges are worth two levels of 50 with 3 left over: from 7 to 9, and one diamond for
    // each level. With the one paid before that makes 3, however often the bar is refreshed.
    EXPECT_EQ(TextOf("LevelBar", "Level"), "9");
    EXPECT_EQ(TextOf("LevelBar", "Label"), "3 / 50");
    EXPECT_EQ(Wallet().Diamonds(), diamonds + 3);
    EXPECT_FALSE(FindActiveNode("Crystal"));
}

} // namespace
