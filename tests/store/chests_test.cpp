/*
 * Plays scenes of the running game to check what chests, prizes, the creature store and upgrades
 * do to the player's creatures, coins and diamonds. A test loads a named save, usually pauses the
 * field, drives popups by taps, the back key or direct calls, and compares counts read before and
 * after. The popups, the player's data and the service modes are global state, so a service is set
 * to fail or stay silent before the step that depends on it. Steps whose effect takes time are
 * followed by a Play call before anything is checked.
 */
#include <set>

#include "engine/core/run_statics.h"
#include "engine/render/camera.h"
#include "engine/scene/layout.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "field/creatures/cat.h"
#include "field/loop/game_controller.h"
#include "game_data/bundles/resources_manager.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "platform/service_screen.h"
#include "player_data/clock/time_controller.h"
#include "player_data/constants.h"
#include "player_data/player_data.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/planet_progress_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/ads/rewarded_video.h"
#include "store/chests/creature_chest_controller.h"
#include "store/chests/creature_chest_popup.h"
#include "store/chests/reward_store_loot_box.h"
#include "store/chests/va_chest_popup.h"
#include "store/creature_store/cat_shop_elem.h"
#include "store/creature_store/creature_store_popup.h"
#include "store/creature_store/no_room_popup.h"
#include "store/creature_store/upgrade_creature_controller.h"
#include "store/diamond_store/store_creatures_chest.h"
#include "store/diamond_store/store_diamond_popup.h"
#include "store/rewards/creature_prize.h"
#include "store/rewards/take_rewards_popup.h"
#include "support/game_fixture.h"
#include "support/test_owner.h"
#include "support/touch.h"
#include "ui/popups/popup_system.h"

namespace {

// Most helpers are static because they touch global state alone, which lets lambdas without
// captures call them, as the ways out of the chest popup do.
class Chests : public GameFixture {
protected:
    // The field stands still, so that whatever is counted has come from the test.
    void StartPaused(const std::string& save) {
        // The pause comes last, so the loaded field still runs for Play(2) first. Baselines have
        // to be read after this call, not before it.
        Start(save);
        Play(2);
        GameController::Instance()->SetPauseGame(true);
    }

    static PlayerResourcesDataWrapper& Wallet() { return PlayerData::DataResources(); }
    // The default is planet 0, not the planet the player is on. A test that gives prizes elsewhere
    // has to pass the planet's id.
    static PlanetResourceDataWrapper& Field(int idPlanet = 0) {
        return PlayerData::DataPlanets().GetPlanet(idPlanet)->PlanetResourceData();
    }
    // Counts regions 0 and 1 of planet 0 alone; a creature that lands in a higher region would not
    // show up in the differences the tests take.
    static int Creatures() { return Field().GetNumberOfCreaturesByRegion(0) + Field().GetNumberOfCreaturesByRegion(1); }
    static int Popups() { return PopupSystem::Instance().GetAmountActivePopups(); }

    template <class T>
    static Ref<T> Open() {
        // The popup gets Play(1) before it is handed back, so callers read its rows and buttons
        // after it has had time to settle.
        const Ref<T> popup = PopupSystem::Instance().OpenPopup<T>();
        Play(1);
        return popup;
    }
    static void Back() {
        // Raises the event itself instead of pressing a key, then gives the popup time to go, so
        // that Popups() can be compared at once.
        Input::BackEvent.Raise();
        Play(1);
    }
    // Waits for the button, taps it, and returns once the video is over. The flag must be up
    // straight after the tap, otherwise the second wait would end at once without any video. A
    // failed ASSERT leaves only this helper, and the calling test runs on.
    static void WatchVideo() {
        ASSERT_TRUE(PlayUntil([] { return FindActiveNode("WatchVideo"); }, 90));
        TapNode("WatchVideo");
        ASSERT_TRUE(PlayerData::IsRewardShowing);
        ASSERT_TRUE(PlayUntil([] { return !PlayerData::IsRewardShowing; }));
        Play(1);
    }
};

// A draw of ten ids holds two good ones first and eight lesser ones after them. Comparing whole
// sets checks both directions: an id outside its range fails, and so does an id of the range that
// never turns up.
TEST_F(Chests, DrawsCoverTheirRangesAndNothingElse) {
    StartPaused("middle");
    using Ids = std::set<int>;
    // In a field chest with best 11 the good ids are 7 to 9, so 10 and 11 never come from it. A
    // store chest with best 11 gives 9 to 11 as good and 3 to 7 as lesser, which leaves 8 in
    // neither set. Near the bottom the ranges are cut at 0: with best 3 the lesser ids shrink to 0
    // alone.
    const struct {
        // One pointer type serves both kinds of chest, so DrawFieldChest and DrawStoreChest have
        // to keep the same signature.
        decltype(&CreaturePrize::DrawFieldChest) draw;
        int best;
        Ids good, lesser;
    } cases[] = {
        {CreaturePrize::DrawFieldChest, 11, {7, 8, 9}, {0, 1, 2, 3, 4, 5, 6}},
        {CreaturePrize::DrawFieldChest, 4, {0, 1, 2}, {0}},
        {CreaturePrize::DrawFieldChest, 2, {0, 1}, {0, 1}},
        {CreaturePrize::DrawFieldChest, 0, {0}, {0}},
        {CreaturePrize::DrawStoreChest, 11, {9, 10, 11}, {3, 4, 5, 6, 7}},
        {CreaturePrize::DrawStoreChest, 3, {1, 2, 3}, {0}},
        {CreaturePrize::DrawStoreChest, 2, {1, 2}, {0, 1}},
        {CreaturePrize::DrawStoreChest, 1, {1}, {0}},
        {CreaturePrize::DrawStoreChest, 0, {0}, {0}},
    };
    for (const auto& [draw, best, good, lesser] : cases) {
        Ids drawnGood, drawnLesser;
        // 200 rounds make 400 good and 1600 lesser draws for a case, enough that a missing id
        // points to the range and not to luck.
        for (int round = 0; round < 200; ++round) {
            const std::vector<int> ids = draw(10, best);
            drawnGood.insert(ids.begin(), ids.begin() + 2);
            drawnLesser.insert(ids.begin() + 2, ids.end());
        }
        EXPECT_EQ(drawnGood, good) << best;
        EXPECT_EQ(drawnLesser, lesser) << best;
    }
}

// The same ten creatures must arrive by the button, by the back key and when all popups are closed
// at once. The bought flag is up while the popup is open and down afterwards, so a chest is
// neither lost nor placed again later.
TEST_F(Chests, ThePopupPlacesItsTenOnceHoweverItIsLeft) {
    StartPaused("middle");
    // The first way taps Take twice, half a second apart; the expected total of before + 10 also
    // shows that the second tap places nothing more.
    const std::function<void()> waysOut[] = {
        [] { TapNode("Take"), Play(0.5), TapNode("Take"); },
        [] { Back(); },
        [] { PopupSystem::Instance().CloseAll(); },
    };
    for (const auto& leave : waysOut) {
        const int before = Creatures();
        CreatureChestController::Instance()->CreateCreaturesExperiment(10);
        CreatureChestPopup::Open();
        Play(1);
        EXPECT_TRUE(Field().HasBoughtChest());
        leave();
        Play(3);
        EXPECT_EQ(Popups(), 0);
        EXPECT_EQ(Creatures(), before + 10);
        EXPECT_FALSE(Field().HasBoughtChest());
    }
}

// The prize is drawn at random, so videos are watched until coins, diamonds and creatures have
// each come up. Every round must give exactly one of them, even though the player only presses
// back.
TEST_F(Chests, AWatchedVideoChestPaysOnceThoughNothingIsChosen) {
    StartPaused("middle");
    std::set<std::string> kinds;
    int payments = 0;
    // Creatures drop coins of their own, but never so many.
    Wallet().AddMoneyEvent.Add(TestOwner(), [&](double amount, TypeMoney type) {
        // Recognises a prize by its exact amount: 5 diamonds, or 900 seconds of income. At 100
        // coins a second that is 90000, and a creature's drop of another size is passed over.
        if (type == TypeMoney::Diamond ? amount == 5 : amount == Wallet().CoinsPerSecond() * 900) {
            kinds.insert(EnumName(type));
            ++payments;
        }
    });
    // Stops as soon as three kinds were seen, and gives up after 30 rounds so that a kind that
    // never comes fails the final check instead of looping forever.
    for (int round = 0; round < 30 && kinds.size() < 3; ++round) {
        payments = 0;
        const int before = Creatures();
        Open<VAChestPopup>();
        WatchVideo();
        // Checked before anything is closed: by now the prize is either paid out or recorded as a
        // bought chest in the player's data.
        EXPECT_TRUE(payments == 1 || Field().HasBoughtChest()) << "Quitting now would lose the prize";
        // The first back still leaves one popup open, and the second closes it. Neither may pay
        // again or drop the creatures.
        Back();
        EXPECT_EQ(Popups(), 1);
        Back();
        EXPECT_EQ(Popups(), 0);
        // Money and creatures exclude each other. One payment goes with no new creature, and no
        // payment goes with ten; two payments in one round would fail here as well.
        EXPECT_EQ(Creatures() - before, payments == 1 ? 0 : 10);
        if (payments == 0)
            kinds.insert("Creatures");
    }
    EXPECT_EQ(kinds.size(), 3u);
    Wallet().AddMoneyEvent.Remove(Application());
}

// All three prizes are in the player's data as soon as TakeChest returns; the popup afterwards
// merely shows them. The second call in a row must find the box locked and add nothing.
TEST_F(Chests, TheLootBoxGivesThreePrizesFirstAndLocksAtOnce) {
    StartPaused("middle");
    const auto box = Layout("chests/loot_box").Spawn<RewardStoreLootBox>(PopupSystem::Instance().GetPopupsParent());
    const int creatures = Creatures();
    // Worked out before the box is taken, so that a prize creature cannot shift the income rate in
    // the expectation. At 5 coins a second the box adds 1800.
    const double expectedCoins = Wallet().Coins() + Wallet().CoinsPerSecond() * 360;
    box->TakeChest();
    box->TakeChest();
    EXPECT_DOUBLE_EQ(Wallet().Coins(), expectedCoins);
    EXPECT_EQ(Wallet().Diamonds(), 62u);
    EXPECT_EQ(Creatures(), creatures + 1);

    // A tap while one prize gives way to the next skips nothing.
    Play(1);
    TapNode("Take");
    TapNode("Take");
    Play(1);
    // Two taps came without a frame between them, yet the count on show is still +2; had both been
    // obeyed, the popup would have moved one prize further.
    EXPECT_EQ(FindActiveNode("Count", FindActiveNode("TakeRewardsPopup"))->Get<Text>()->GetText(), "+2");
    // One back is enough to leave, although not all prizes were tapped through.
    Back();
    EXPECT_EQ(Popups(), 0);
    EXPECT_TRUE(RewardStoreLootBox::IsLocked());
    // The time left in hours and minutes, whose colon blinks into two blanks.
    const Ref<Text> timer = box->node->Find("Locked")->Find("Label")->Get<Text>();
    std::set<std::string> shown;
    // The label is read on each of 90 frames, long enough to catch both forms. A few seconds of
    // the four hours are already gone, so the time is rounded down to 03:59.
    for (int frame = 0; frame < 90; ++frame) {
        box->Refresh();
        shown.insert(timer->GetText());
        PlayFrames(1);
    }
    EXPECT_EQ(shown, (std::set<std::string>{"03:59", "03  59"}));
    // Four hours away cover the whole lock, since part of it had passed before.
    GoAway(4 * 3600);
    Play(1);
    EXPECT_FALSE(RewardStoreLootBox::IsLocked());
}

// Covers two planets while the web fails. The creature must be in the planet's data at once, and
// its popup must come exactly once even when the download gets nowhere.
TEST_F(Chests, APrizeOnAnotherPlanetIsSavedAndShownOnceWhetherOrNotItsPicturesLoad) {
    StartPaused("middle");
    constexpr int shippedPlanet = 1;
    constexpr int downloadedPlanet = 6;
    Services::SetMode(Service::Web, ServiceMode::Fail);
    for (const int idPlanet : {shippedPlanet, downloadedPlanet}) {
        PlayerData::DataPlanets().CreatePlanet(idPlanet);
        // Give returns a creature to hold only if one was made on the field. For another planet
        // the result is empty, and the count in that planet's data is the proof that the prize was
        // given.
        EXPECT_FALSE(CreaturePrize::Give(2, idPlanet));
        EXPECT_EQ(Field(idPlanet).GetCountCreaturesById(2), 1);

        int shown = 0;
        // Counts its own calls before it opens the popup, so a second showing is noticed even if
        // its popup is gone again by the time of the check.
        const auto show = [&] { return ++shown, TakeRewardsPopup::Open({CreaturePrize::Line(2, idPlanet)}); };
        CreaturePrize::Present(show, idPlanet);
        // Whatever shows is left by the back key, the download too.
        for (int step = 0; step < 5; ++step) {
            Play(2);
            if (Popups() == 0)
                break;
            Back();
        }
        // Raised by hand after everything was closed. A subscription left over from Present would
        // show the prize a second time here.
        ResourcesManager::PlanetResourcesLoadedEvent.Raise();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(Popups(), 0);
    }
}

// Buys the same row with coins and with diamonds, then tries again with no coins. Purchases are
// counted as boxes in region 1.
TEST_F(Chests, TheStoreChargesForEachCreatureAndRaisesItsPrice) {
    StartPaused("classic");
    // The function at() throws if the save offers fewer than seven rows, instead of reading past
    // the end.
    const Ref<CatShopElem> row = Open<CreatureStorePopup>()->GetShopElements().at(6);
    // Asking for a video that is no longer there holds up nothing.
    Services::SetMode(Service::Ads, ServiceMode::Fail);
    RewardedVideo::Play(TypeAdWarning::Mission, nullptr);
    Play(2);
    ASSERT_FALSE(RewardedVideo::IsReady());
    ASSERT_FALSE(PlayerData::IsRewardShowing);
    row->TryBuyEvent.Raise(*row, TypeMoney::Free);

    // The price is kept from before the purchase because buying raises it; the charge has to match
    // the old one.
    const double price = row->GetCoinsPrice();
    const double coins = Wallet().Coins();
    row->TryBuyEvent.Raise(*row, TypeMoney::Coin);
    row->TryBuyEvent.Raise(*row, TypeMoney::Diamond);
    EXPECT_DOUBLE_EQ(Wallet().Coins(), coins - price);
    // The diamond price is read after the purchase, so this holds only while buying for diamonds
    // leaves that price as it was.
    EXPECT_EQ(Wallet().Diamonds(), 60u - row->GetDiamondPrice());
    EXPECT_GT(row->GetCoinsPrice(), price);
    // Two boxes for the coin and the diamond purchase; the free request above has added none.
    EXPECT_EQ(Field().GetCountStoreBoxesByRegion(1), 2);

    // With the wallet emptied the purchase has to be refused, so the number of boxes stays at two.
    Wallet().RemoveMoney(Wallet().Coins(), TypeMoney::Coin);
    row->TryBuyEvent.Raise(*row, TypeMoney::Coin);
    EXPECT_EQ(Field().GetCountStoreBoxesByRegion(1), 2);
}

// On the home planet every creature of the chain is open, the top one too; no chest ever holds that one.
TEST_F(Chests, TheStorePromisesFromAChestOnlyWhatAChestHolds) {
    // The save is edited before it is loaded, so the game starts on planet 0 and needs no journey
    // there.
    Start("late", [](SaveData& save) { save.PlanetsData.IdActivePlanet = 0; });
    Play(2);
    // Filled from 200 chests before the store is opened, since the rows below are judged by what
    // was really drawn.
    std::set<int> held;
    for (int chest = 0; chest < 200; ++chest) {
        CreatureChestController::Instance()->CreateCreaturesExperiment(CreatureChestController::usualCount);
        const std::vector<int> creatures = CreatureChestController::Instance()->GetCreaturesExperiment();
        held.insert(creatures.begin(), creatures.end());
    }
    // The set is ordered, so its last element is the highest id. If the top id were 11, chests
    // would have to reach 10 and stop there.
    ASSERT_EQ(*held.rbegin(), GameHelper::GetMaxCreatureId() - 1);

    int promised = 0;
    for (const Ref<CatShopElem>& row : Open<CreatureStorePopup>()->GetShopElements()) {
        if (!row->node->Find("GoToChest")->IsActiveInTree())
            continue;
        ++promised;
        const int id = row->GetIdCat();
        EXPECT_TRUE(held.contains(id)) << "creature " << id;
        const std::string chance = row->node->Find("Chance")->Get<Text>()->GetText();
        // Compares two truths: the text ends in 10% exactly when the row is the highest creature a
        // chest holds. The space in front keeps a text such as 110% from matching.
        EXPECT_EQ(chance.ends_with(" 10%"), id == *held.rbegin()) << chance;
    }
    EXPECT_EQ(promised, 1) << "Only the creature below the top is sold by the chest alone.";
}

// An opening fills in again the rows that the last one made, with whatever has changed meanwhile.
TEST_F(Chests, TheStoreKeepsItsRowsButShowsWhatHasChanged) {
    StartPaused("classic");
    PlanetProgressDataWrapper& progress = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
    const auto coinPrice = [](const Ref<CatShopElem>& row) {
        return row->node->Find("BuyForCoins")->Find("Label")->Get<Text>()->GetText();
    };
    // A row that sells for diamonds alone shows the premium mark and hides the coin button; both
    // have to be true, as either by itself could be a half-filled row.
    const auto sellsForDiamondsOnly = [](const Ref<CatShopElem>& row) {
        return row->node->Find("Premium")->IsActive() && !row->node->Find("BuyForCoins")->IsActive();
    };
    const std::vector<Ref<CatShopElem>> first = Open<CreatureStorePopup>()->GetShopElements();
    ASSERT_GT(first.size(), 3u);
    const std::string price = coinPrice(first[3]);
    ASSERT_TRUE(sellsForDiamondsOnly(first.back()));
    Back();
    ASSERT_EQ(Popups(), 0);

    // Both changes are made while the store is closed, so the next opening has to pick them up
    // from the data.
    progress.CreatureWasBought(3, TypeMoney::Coin);
    // Ids start at 0, so the number of opened creatures is also the id of the next one: with ids 0
    // to 6 open the count is 7, and creature 7 appears.
    progress.CreatureIsAppeared(progress.GetNumberOpenedCreatures());
    const std::vector<Ref<CatShopElem>> second = Open<CreatureStorePopup>()->GetShopElements();
    ASSERT_EQ(second.size(), first.size() + 1);
    // A Ref can turn empty when its object is destroyed, so the old row is tested for life before
    // it is compared with the new one.
    for (size_t id = 0; id < first.size(); ++id)
        EXPECT_TRUE(first[id] && first[id] == second[id]) << "row " << id << " was made again";
    EXPECT_NE(coinPrice(second[3]), price);
    EXPECT_EQ(coinPrice(second[3]), GameHelper::FormatPrice(second[3]->GetCoinsPrice()));
    // The row that used to be last now sells for coins too, and the added row takes over its place
    // as the one for diamonds only.
    EXPECT_FALSE(sellsForDiamondsOnly(second[first.size() - 1]));
    EXPECT_TRUE(sellsForDiamondsOnly(second.back()));
    EXPECT_EQ(second.back()->GetIdCat(), std::ssize(second) - 1);
}

// The rows are made a few a frame on the main screen, so that the store's first opening only fills them in; when the
// player is quicker, the opening makes the rest. Either way the list is whole, in order and sells what it shows.
class StoreRowsMadeAhead : public Chests, public testing::WithParamInterface<int> {};

TEST_P(StoreRowsMadeAhead, TheStoreOpensWithEveryRowInPlace) {
    // StartPaused is not used here, because its Play(2) would let rows be made before the test
    // counts its own frames.
    Start("classic");
    GameController::Instance()->SetPauseGame(true);
    PlayFrames(GetParam());
    PlanetProgressDataWrapper& progress = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
    std::vector<Ref<CatShopElem>> madeAhead;
    // The holder of the rows may not exist yet when few or no frames were played; the list then
    // stays empty and the comparisons still hold.
    if (const Ref<Node> kept = Scene::LastingRoot().Find("KeptCreatureStoreRows"))
        madeAhead = kept->GetAllInChildren<CatShopElem>();
    // Far more coins than any price, so that a row in view is not turned down for lack of money.
    Wallet().AddMoney(1e30, TypeMoney::Coin, false);
    const Ref<CreatureStorePopup> store = Open<CreatureStorePopup>();
    const std::vector<Ref<CatShopElem>> rows = store->GetShopElements();

    ASSERT_EQ(std::ssize(rows), progress.GetNumberAvailableCreaturesInStore());
    ASSERT_GT(rows.size(), Constants::CreaturesInEachRegion + 1u) << "The list needs two regions to show them.";
    // Of the three runs, 0 and 1 frames have to find the rows unfinished, while 120 frames have to
    // find them all made.
    if (GetParam() >= 60) {
        EXPECT_EQ(madeAhead.size(), rows.size()) << "Opening the store made rows of its own.";
    } else {
        EXPECT_LT(madeAhead.size(), rows.size()) << "The store opens while its rows are still being made.";
    }
    for (size_t id = 0; id < madeAhead.size(); ++id)
        EXPECT_TRUE(madeAhead[id] == rows[id]) << "row " << id << " was made again";
    // Checks each row's id, name, price text and place. With five creatures to a region, row 7
    // would share its parent with row 5, stand two places after it, and have its group one place
    // after the first.
    for (int id = 0; id < std::ssize(rows); ++id) {
        const CatShopElem& row = *rows[static_cast<size_t>(id)];
        EXPECT_EQ(row.GetIdCat(), id);
        EXPECT_EQ(row.node->Name(), "Creature" + std::to_string(id));
        EXPECT_EQ(row.node->Find("BuyForCoins")->Find("Label")->Get<Text>()->GetText(),
                  GameHelper::FormatPrice(row.GetCoinsPrice()));
        const Ref<Node> group = row.node->Parent();
        const Ref<Node> firstOfGroup = rows[static_cast<size_t>(id - id % Constants::CreaturesInEachRegion)]->node;
        EXPECT_TRUE(group == firstOfGroup->Parent()) << "row " << id << " stands in another region";
        EXPECT_EQ(group->SiblingIndex(),
                  rows.front()->node->Parent()->SiblingIndex() + id / Constants::CreaturesInEachRegion);
        EXPECT_EQ(row.node->SiblingIndex(), firstOfGroup->SiblingIndex() + id % Constants::CreaturesInEachRegion);
    }
    EXPECT_TRUE(rows.back()->node->Find("Premium")->IsActive() && !rows.back()->node->Find("BuyForCoins")->IsActive());

    // The lowest row in view that sells for coins, bought with a tap once the store has opened.
    Scene::Arrange();
    // Screen rectangles are read only after the arranging above, so that they match where the rows
    // now stand.
    const Rect view = store->node->GetInChildren<ScrollView>()->node->ScreenRect();
    // Goes through the rows from the end, so the first match is the lowest one on the list. The
    // button's centre has to lie inside the view, since that is the point to be tapped.
    const auto shown = std::ranges::find_if(rows.rbegin(), rows.rend(), [&](const Ref<CatShopElem>& row) {
        const Ref<Node> button = row->GetCoinButton()->node;
        return button->IsActive() && view.Contains(button->ScreenRect().Center());
    });
    ASSERT_NE(shown, rows.rend());
    const int id = (*shown)->GetIdCat();
    // Purchases are noted for every row, not just the tapped one, so a tap that reaches a
    // neighbour is caught.
    std::vector<int> bought;
    for (int other = 0; other < std::ssize(rows); ++other)
        bought.push_back(progress.GetCountOfBoughtCreature(other, TypeMoney::Coin));
    const Vec2 point = (*shown)->GetCoinButton()->node->ScreenRect().Center();
    // Press and release at one point make a tap and not a drag of the list.
    Input::Press(0, point);
    Input::Release(0, point);
    PlayFrames(4);
    // The comparison adds 1 for the tapped row and 0 for the others.
    for (int other = 0; other < std::ssize(rows); ++other)
        EXPECT_EQ(progress.GetCountOfBoughtCreature(other, TypeMoney::Coin),
                  bought[static_cast<size_t>(other)] + (other == id))
            << "creature " << other;
}

INSTANTIATE_TEST_SUITE_P(Frames, StoreRowsMadeAhead, testing::Values(0, 1, 120));

TEST_F(Chests, TheStoreOpensAtTheEndOfItsListAndThenWhereItWasLeft) {
    StartPaused("middle");
    // Looks the list up on each call, so that after the second opening it is the list of the popup
    // open then.
    const auto list = [] {
        return PopupSystem::Instance().GetActivePopup<CreatureStorePopup>()->node->GetInChildren<ScrollView>();
    };
    Open<CreatureStorePopup>();
    ASSERT_TRUE(list()->HasMoreBelow() || list()->NormalizedPosition().y < 0.01f);
    // Position 0 is the lower end of the list and 1 the upper.
    EXPECT_NEAR(list()->NormalizedPosition().y, 0, 0.01);
    list()->SetVerticalPosition(0.6f);
    Play(0.5);
    Back();
    Play(1);
    ASSERT_EQ(Popups(), 0);

    Open<CreatureStorePopup>();
    EXPECT_NEAR(list()->NormalizedPosition().y, 0.6, 0.02);
}

TEST_F(Chests, NoRoomLeadsToTheFullRegionButNotToAnEventsField) {
    StartPaused("middle");
    const auto open = [](int idRegion) {
        const Ref<NoRoomPopup> popup = PopupSystem::Instance().OpenPopup<NoRoomPopup>();
        popup->Init(CreaturePrize::Line(0).RewardSprite, idRegion);
        Play(1);
        return popup;
    };
    const auto info = [](const Ref<NoRoomPopup>& popup) {
        return popup->node->Find("Message")->Get<Text>()->GetText();
    };

    // An event's field is no region to go to, so the button must be hidden.
    Ref<NoRoomPopup> popup = open(NoRoomPopup::eventField);
    EXPECT_FALSE(popup->node->Find("GoToRegion")->IsActiveInTree());
    EXPECT_NE(info(popup).find("16"), std::string::npos);
    Back();
    EXPECT_EQ(Popups(), 0);

    popup = open(1);
    // Regions count from 0 in the data but from 1 in the message, so region 1 reads as 2.
    EXPECT_NE(info(popup).find("2"), std::string::npos);
    TapNode("GoToRegion");
    Play(3);
    EXPECT_EQ(Popups(), 0);
    EXPECT_EQ(PlayerData::DataPlanets().GetCurrentPlanet()->GetIdCurrentRegion(), 1);
}

TEST_F(Chests, NoChestIsSoldIntoARegionThatIsFull) {
    StartPaused("middle");
    // The best opened creature decides the region: ids start at 0, so it is the number opened less
    // one.
    const int best = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().GetNumberOpenedCreatures() - 1;
    const int idRegion = CreaturesDB::GetCreatureInfo(best).IdRegion;
    ASSERT_EQ(CreatureChestController::FullRegionFor(true), std::nullopt);
    // Ends only because each gift lands in the region of the creature given.
    while (!GameHelper::IsRegionFull(idRegion))
        CreaturePrize::Give(best, 0, false);
    // The answer is an optional, so that a full region 0 is not mistaken for no full region at
    // all.
    EXPECT_EQ(CreatureChestController::FullRegionFor(true), idRegion);

    const auto diamonds = Wallet().Diamonds();
    const Ref<StoreDiamondPopup> store = Open<StoreDiamondPopup>();
    store->node->Find("CreaturesChest")->GetInChildren<StoreCreaturesChest>()->BuyCreaturesChest();
    Play(2);
    EXPECT_TRUE(FindActiveNode("NoRoomPopup"));
    // The store has been closed in favour of the other popup, and its Ref has turned empty with
    // it.
    EXPECT_FALSE(store);
    EXPECT_EQ(Wallet().Diamonds(), diamonds);
    EXPECT_FALSE(Field().HasBoughtChest());
}

TEST_F(Chests, TheFreeChestOfANewPlayerWaitsItsSixHoursThoughTheServerAnswersLate) {
    // Set before Start, so that the first request for the time already goes unanswered.
    Services::SetMode(Service::Web, ServiceMode::Silent);
    Start();
    Play(20);
    ASSERT_FALSE(SynchronizedTime::IsTimeSynced());
    Services::SetMode(Service::Web, ServiceMode::Ok);
    ASSERT_TRUE(PlayUntil(SynchronizedTime::IsTimeSynced));
    Play(1);
    const auto wait = TimeController::Instance().GetTimer(TypeTimer::CreaturesChest);
    ASSERT_TRUE(wait);
    EXPECT_FALSE(wait->IsDone());
    // The wait must begin when the time arrives: more than 21540 of the 21600 seconds have to be
    // left.
    EXPECT_GT(TimeController::Instance().GetTimeLeft(wait), 6 * 3600 - 60);
}

TEST_F(Chests, AnUpgradeIsOfferedInItsTimeAndPaidOnlyForAWholeVideo) {
    StartPaused("middle");
    // Gives a fresh creature on every call, even when no upgrade is offered, so counts are
    // comparable only after the last call.
    const auto offer = [](int id) {
        const Ref<Cat> cat = CreaturePrize::Give(id);
        UpgradeCreatureController::ShowUpgradeCreatureButton(cat);
        return cat->IsReadyForUpgrade() ? cat : nullptr;
    };
    EXPECT_FALSE(offer(5)) << "Too soon after the start";
    Play(85);
    EXPECT_FALSE(offer(4)) << "The rebalance offers one creature only";
    const Ref<Cat> cat = offer(5);
    ASSERT_TRUE(cat);
    EXPECT_FALSE(offer(5)) << "Too soon after the last";

    const auto counts = [] { return std::pair(Field().GetCountCreaturesById(5), Field().GetCountCreaturesById(6)); };
    // Taken after all the offers, whose creatures would otherwise spoil the difference.
    const auto [fives, sixes] = counts();
    Play(1);
    cat->node->SetZ(-9); // In front of whoever else stands there.
    const Vec2 pixel = Camera::WorldToScreen(cat->GetCenterPosition());
    Input::Press(0, pixel);
    Input::Release(0, pixel);
    Play(1);
    ASSERT_TRUE(FindActiveNode("UpgradeCreaturePopup"));
    TapNode("WatchVideo");
    Play(1);
    PopupSystem::Instance().CloseAll();
    // Ads fail before the card is closed early, so no new video is ready: nothing is upgraded, and
    // the offer waits under WaitVideo.
    Services::SetMode(Service::Ads, ServiceMode::Fail);
    FindActiveNode("AdCard")->Get<ServiceScreen>()->Close();
    Play(1);
    EXPECT_EQ(counts(), std::pair(fives, sixes));
    EXPECT_TRUE(FindActiveNode("WaitVideo"));

    Services::SetMode(Service::Ads, ServiceMode::Ok);
    WatchVideo();
    Back();
    EXPECT_EQ(Popups(), 0);
    // One creature 5 has become one creature 6, so the total stays the same.
    EXPECT_EQ(counts(), std::pair(fives - 1, sixes + 1));
    Play(1.5);
    EXPECT_FALSE(cat->node->IsActive()) << "It has left for the next region";
    EXPECT_EQ(cat->GetTypeAI(), TypeAI::None);
}

// Only so many creatures are given for videos in one run, and the next run gives as many again.
TEST(CreatureStoreRuns, EachRunGivesItsOwnShareOfCreaturesForVideos) {
    const auto offersVideo = [] {
        const Ref<CreatureStorePopup> store = PopupSystem::Instance().OpenPopup<CreatureStorePopup>();
        PlaySeconds(1);
        const bool offers = std::ranges::any_of(store->GetShopElements(), [](const Ref<CatShopElem>& row) {
            return row->node->Find("VideoOffer")->IsActiveInTree();
        });
        PopupSystem::Instance().CloseAll();
        PlaySeconds(1);
        return offers;
    };
    {
        // The inner block ends the first run before the statics are cleared and the second one
        // starts.
        GameRun run;
        run.Start("late");
        ASSERT_TRUE(offersVideo());
        for (int video = 0; video < 10; ++video)
            CatShopElem::AddAdShown();
        EXPECT_FALSE(offersVideo()) << "after ten creatures given for videos";
    }
    // The count of videos belongs to the class and not to a run, so it would otherwise be carried
    // over to the next.
    RunStatics::Forget();
    GameRun run;
    run.Start("late");
    EXPECT_TRUE(offersVideo());
}

} // namespace
