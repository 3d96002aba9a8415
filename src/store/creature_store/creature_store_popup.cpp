/*
 * Builds the store's list of creature rows, grouped by region, and carries out purchases for
 * coins, diamonds or a video. Initializing fills the rows, OnStart fits the list to the window and
 * scrolls it, and closing hands the rows to a shelf that outlives the popup. PrepareRows fills
 * that same shelf while no store is open, and the shelf's store reference decides which side may
 * work on the rows. A purchase runs from a row's event through TryBuyHandler to a payment or a
 * video, and both end in Deliver and ShowPurchase.
 */
#include "store/creature_store/creature_store_popup.h"

#include "engine/core/random.h"
#include "engine/core/run_statics.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/loop/game_controller.h"
#include "game_data/economy/balance.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/constants.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/ads/rewarded_video.h"
#include "store/chests/creature_chest_controller.h"
#include "store/creature_store/bubble.h"
#include "store/creature_store/cat_shop_elem.h"
#include "store/creature_store/no_room_popup.h"
#include "store/diamond_store/diamond_payment.h"
#include "store/diamond_store/store_diamond_popup.h"
#include "tutorial/tutorial_controller.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/interstitial_break.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/main_screen/region_buttons_controller.h"
#include "ui/main_screen/top_panel_info.h"
#include "ui/main_screen/users_path_main_menu_buttons.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(CreatureStorePopup, "creature_store/store");

namespace {

constexpr int bubblesInPool = 5;

// Looked up on each call rather than held, so that a long-running user such as PrepareRows follows
// a change of planet. There must be a current planet, as the pointer is not tested.
PlanetItemWrapper& Planet() {
    return *PlayerData::DataPlanets().GetCurrentPlanet();
}

PlayerStatisticData& Statistics() {
    return PlayerData::DataStatistic().PlayerStatisticData();
}

// The counter goes up whenever the first creature of the second region is made.
bool IsChestUnlocked() {
    // A count of 1 still leaves the chest locked; it unlocks from 2.
    return PlayerData::DataProgress().LootboxUnlockCounter() > 1;
}

void RefreshMainMenu() {
    GuiController::Instance()->GetUsersPathMainMenuButtons()->Refresh();
}

// Under the remote balance, the two creatures above those for sale are listed too, as prizes of the chest, as far as a
// chest can hold them: never the top of the chain.
int CountRows(int forSale) {
    if (!RemoteUpgradeBalanceHelper::IsExperimentActive())
        return forSale;
    // Ids start at 0, so BestCreature() + 1 is the number of rows up to and including that
    // creature. If it is 9, then 4 for sale give 6 rows, but 9 for sale give 10 and not 11.
    return std::min(forSale + 2, CreatureChestController::BestCreature() + 1);
}

// How far from the end of the list the video is offered. After the first visit it is usually one creature lower.
int DrawVideoOffset(bool isFirstVisit) {
    constexpr float chanceOfLower = 0.7f;
    const int best = MonetizationRebalanceHelper::IsExperimentActive() ? 4 : 2;
    // The result is subtracted from the number of rows: of 10 rows, an offset of 2 picks id 8 and
    // an offset of 3 picks id 7. On a first visit no random number is drawn at all.
    return !isFirstVisit && Random().Float() <= chanceOfLower ? best + 1 : best;
}

// The layouts of the store's rows, which are made before it first opens.
const Layout cardLayout("creature_store/card");
const Layout regionLayout("creature_store/region");

// The rows made while the store was closed, or kept from its last opening: each group holds the rows of one region.
struct Shelf {
    Ref<Node> node;
    std::vector<Ref<Node>> groups;
    std::vector<Ref<CatShopElem>> rows;
    // The open store, which has taken the rows.
    Ref<Node> store;

    // Made on first use, and again if the node has gone. It is inactive, so the rows under it stay
    // out of sight until a store takes them.
    Node& Holder() {
        if (!node) {
            node = Node::Create("KeptCreatureStoreRows");
            node->KeepAcrossScreens();
            node->SetActive(false);
        }
        return *node;
    }

    // All or nothing: what has gone with its screens since is made again.
    bool IsWhole() const {
        // An empty shelf counts as whole, so taking from it simply gives empty lists.
        return std::ranges::all_of(groups, [](const Ref<Node>& group) { return !!group; }) &&
               std::ranges::all_of(rows, [](const Ref<CatShopElem>& row) { return !!row; });
    }

    // The rows are spawned inside the groups and go with them, so only the groups are destroyed
    // one by one. The store reference is left as it was.
    void Clear() {
        for (const Ref<Node>& group : groups) {
            if (group)
                group->Destroy();
        }
        groups.clear();
        rows.clear();
    }
};

Shelf& Kept() {
    static Shelf shelf;
    return shelf;
}

int CountRowsOfPlanet() {
    return CountRows(Planet().PlanetProgressData().GetNumberAvailableCreaturesInStore());
}

// Needs no popup, because a video's reward can arrive after the store has closed.
void Deliver(int idCreature, bool premium) {
    PlayerData::DataProgress().UnlockAchievements();
    GameController::Instance()->CatBoughtHandler(idCreature, premium);
    GuiController::Instance()->MainGameWindow().GetRegionButtonsController().CheckFullOfRegion();
    RefreshMainMenu();
}

} // namespace

void CreatureStorePopup::ForgetRun() {
    lastYPositionOfScrollPanel.reset();
    Kept().Clear();
    // Clear does not touch this reference, and while it is set PrepareRows makes nothing.
    Kept().store = {};
}
FORGOTTEN_WITH_THE_RUN(CreatureStorePopup::ForgetRun);

void CreatureStorePopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("storeElementPrefab", storeElementPrefab)("regionContainerPrefab", regionContainerPrefab);
    b("bubbleCatPrefab", bubbleCatPrefab)("scrollRect", scrollRect)("bottomFade", bottomFade);
    b("creaturesChestItem", creaturesChestItem)("chestTransfrorm", chestTransfrorm);
    b("creaturesChestFreeButton", creaturesChestFreeButton)("creaturesChestBuyButton", creaturesChestBuyButton);
    b.Action("BuyCreaturesChest", this, &CreatureStorePopup::BuyCreaturesChest);
}

void CreatureStorePopup::Initializing() {
    PlayerStatisticDataWrapper& statistics = PlayerData::DataStatistic();
    // The count is read before it is raised, so the very first opening, at 0, is never preceded by
    // a break; from the second on one may be due.
    if (statistics.CountOpenedCatsShop() != 0)
        InterstitialBreak::TakeIfDue();
    statistics.SetCountOpenedCatsShop(statistics.CountOpenedCatsShop() + 1);
    if (IsChestUnlocked())
        statistics.SetHasSeenChestInCreatureStore(true);
    GuiController::Instance()->GetTopPanel().SetAsMain(true, false);

    bubbleCatStack.Init(bubbleCatPrefab, node, bubblesInPool);
    // Must come before the Notify below, which takes the last row and so needs at least one to
    // exist.
    ShowCatElements();
    InitCreatureChest();
    RefreshMainMenu();

    PlayerProgressDataWrapper& progress = PlayerData::DataProgress();
    if (TutorialController::IsTutorialStepPass(TypeTutorialScenario::BuyForDiamonds) &&
        !progress.VisitedShopAfterTutorial()) {
        shopElements.back()->Notify();
        progress.SetVisitedShopAfterTutorial(true);
    }
    // Money can change from outside the store as well as by its own sales, and either way the
    // buttons must show what can now be paid for.
    PlayerData::DataResources().AddMoneyEvent.Add(this, &CreatureStorePopup::UpdateBuyButtons);
    PlayerData::DataResources().RemoveMoneyEvent.Add(this, &CreatureStorePopup::UpdateBuyButtons);
}

void CreatureStorePopup::ShowCatElements() {
    const PlanetProgressDataWrapper& progress = Planet().PlanetProgressData();
    const int forSale = progress.GetNumberAvailableCreaturesInStore();
    const int rows = CountRows(forSale);
    const int optimal = GetOptimalCreaureIndex();
    // No remembered position means that the store has not been closed yet in this run, which
    // counts as the first visit. With 2 rows and an offset of 2 this gives 0, and as the first row
    // never shows the video, none is offered.
    const int videoRow = rows - DrawVideoOffset(!lastYPositionOfScrollPanel);

    // Comes before any row is counted or made, since the loops below only cut or extend what was
    // taken over.
    TakeKeptRows();
    // Rounds up, so that a partly filled region still gets its group. If a region held 5
    // creatures, 11 rows would need (11 + 4) / 5 = 3 groups.
    const int groups = (rows + Constants::CreaturesInEachRegion - 1) / Constants::CreaturesInEachRegion;
    while (std::ssize(regionGroups) > groups) {
        regionGroups.back()->Destroy();
        regionGroups.pop_back();
    }
    while (std::ssize(shopElements) > rows) {
        shopElements.back()->node->Destroy();
        shopElements.pop_back();
    }
    for (int id = 0; id < rows; ++id) {
        const int idRegion = id / Constants::CreaturesInEachRegion;
        if (id % Constants::CreaturesInEachRegion == 0) {
            if (idRegion == std::ssize(regionGroups))
                regionGroups.push_back(regionContainerPrefab.Spawn(scrollRect->Content()));
            // Set on kept groups too, because the name depends on the planet's race, which may
            // differ from that of the last opening.
            regionGroups[idRegion]->GetInChildren<Text>()->SetText(
                PlanetsDB::GetTranslationKeyOfRegionPreviewName(idRegion, progress.ActualRace()));
        }
        // Rows are only ever added at the end and in order of id, which keeps a row's index equal
        // to its creature's id. GetShopElements promises this to its callers.
        if (id == std::ssize(shopElements))
            shopElements.push_back(storeElementPrefab.Spawn<CatShopElem>(regionGroups[idRegion]));
        const Ref<CatShopElem>& row = shopElements[id];
        // Every row is filled in afresh, whether kept or new. With 8 creatures for sale and 10
        // rows, ids 8 and 9 are marked as the chest's, and 9 is also the last.
        row->Init(id, {.willShowAds = id > 0 && id == videoRow,
                       .isOptimal = id == optimal,
                       .isLast = id > 1 && id == rows - 1,
                       .isForChest = id >= forSale});
        // A kept row may still hold the handlers of the store that showed it before. Clearing them
        // first leaves one handler for each event, that of this store.
        row->TryBuyEvent.Clear();
        row->GoToChestEvent.Clear();
        row->TryBuyEvent.Add(this, &CreatureStorePopup::TryBuyHandler);
        row->GoToChestEvent.Add(this, &CreatureStorePopup::GoToChest);
    }
}

void CreatureStorePopup::TakeKeptRows() {
    Shelf& shelf = Kept();
    // Set even if there turns out to be nothing to take: it makes PrepareRows pause for as long as
    // this store is open.
    shelf.store = node;
    // The shelf's rows may come from the two fixed layouts above, so they fit only a popup whose
    // own prefabs bear the same names.
    const bool isOurs =
        storeElementPrefab.Name() == cardLayout.Name() && regionContainerPrefab.Name() == regionLayout.Name();
    if (!shelf.IsWhole() || !isOurs)
        return shelf.Clear();
    // The exchange empties the shelf, so that a row is never listed both there and in an open
    // store.
    regionGroups = std::exchange(shelf.groups, {});
    shopElements = std::exchange(shelf.rows, {});
    for (const Ref<Node>& group : regionGroups)
        group->SetParent(scrollRect->Content());
}

// The groups are moved out of the popup's own tree, and their rows travel with them. The store
// reference is dropped last, once the shelf is complete again, and that lets PrepareRows go on.
void CreatureStorePopup::KeepRows() {
    Shelf& shelf = Kept();
    for (const Ref<Node>& group : regionGroups)
        group->SetParent(&shelf.Holder());
    shelf.groups = std::exchange(regionGroups, {});
    shelf.rows = std::exchange(shopElements, {});
    shelf.store = {};
}

// An endless loop that looks at the shelf anew after each wait, since a store may have opened or
// the planet changed meanwhile. It only spawns rows; filling them in is left to ShowCatElements.
Routine CreatureStorePopup::PrepareRows() {
    // Some 0.2 ms each.
    constexpr int rowsPerFrame = 2;
    constexpr double secondsBetweenLooks = 1;
    Shelf& shelf = Kept();
    for (;;) {
        // Looks once a second while there is nothing to do. A shelf that is long enough is not
        // tested for lost nodes here; TakeKeptRows does that when a store opens.
        if (shelf.store || std::ssize(shelf.rows) >= CountRowsOfPlanet()) {
            co_await RealSeconds(secondsBetweenLooks);
            continue;
        }
        // Nodes can vanish between two frames. Adding to a broken shelf would leave gaps among the
        // rows, so it starts again from none.
        if (!shelf.IsWhole())
            shelf.Clear();
        for (int made = 0; made < rowsPerFrame && std::ssize(shelf.rows) < CountRowsOfPlanet(); ++made) {
            // The number of rows made so far is the next creature's id. If a region held 5, the
            // sixth row would have id 5, and 5 / 5 = 1 would open the second group.
            const auto idRegion = static_cast<size_t>(shelf.rows.size()) / Constants::CreaturesInEachRegion;
            if (idRegion == shelf.groups.size())
                shelf.groups.push_back(regionLayout.Spawn(&shelf.Holder()));
            shelf.rows.push_back(cardLayout.Spawn<CatShopElem>(shelf.groups[idRegion]));
        }
        co_await NextFrame();
    }
}

// The lowest of the creatures that stand alone at the top of the chain: a second one would set off a run of merges.
int CreatureStorePopup::GetOptimalCreaureIndex() {
    PlanetProgressDataWrapper& progress = Planet().PlanetProgressData();
    bool metSingle = false;
    for (int id = std::min(progress.GetNumberOpenedCreatures() - 1, GameHelper::GetMaxCreatureId()); id >= 0; --id) {
        const int count = Planet().PlanetResourceData().GetCountCreaturesById(id);
        if (count > 1)
            break;
        if (count == 0 && metSingle) {
            const int bought = progress.GetCountOfBoughtCreature(id + 1, TypeMoney::Coin);
            const double price = Balance::GetCreaturePrice(Planet().GetIdPlanet(), id + 1, bought);
            // A creature that the player can already pay for is passed over, since this is the one
            // to save up for.
            if (!PlayerData::DataResources().IsEnoughtMoneyForRemove(price, TypeMoney::Coin))
                return id + 1;
        }
        metSingle |= count == 1;
    }
    return -1;
}

void CreatureStorePopup::InitCreatureChest() {
    // More opened creatures than one region holds means that at least one of the second region is
    // among them. If the chest is not sold, its item is hidden and the rest of the set-up is
    // skipped.
    const bool isSold = !RemoteUpgradeBalanceHelper::IsExperimentActive() && IsChestUnlocked() &&
                        Planet().PlanetProgressData().GetNumberOpenedCreatures() > Constants::CreaturesInEachRegion;
    creaturesChestItem->SetActive(isSold);
    if (!isSold)
        return;
    // The first chest costs nothing. BuyCreaturesChest reads the same flag again to decide whether
    // to charge, so the button shown and the price taken agree.
    const bool isFree = !PlayerData::DataProgress().HasUsedFreeLootbox();
    creaturesChestFreeButton->SetActive(isFree);
    creaturesChestBuyButton->SetActive(!isFree);
    creaturesChestBuyButton->GetInChildren<Text>()->SetText(std::to_string(CreatureChestPrice));
    Tween::Sequence(this)
        .AppendInterval(1)
        .Append(Tween::PunchRotation(chestTransfrorm, 20, 0.5f, 8))
        .Loops(Tween::forever);
}

void CreatureStorePopup::OnStart() {
    // Comes before the scrolling, because the position of the list's end depends on the height of
    // the window.
    FitList();
    scrollRect->RestOn(Cards());
    scrollRect->SetVerticalPosition(0);
    const Ref<Node> list = scrollRect->Content();
    const Vec2 end = list->AnchoredPosition();
    // The list may be shorter than when it was left, so the remembered position is capped at the
    // present end. With the end at 900, a remembered 1200 gives 900 and 400 stays 400; with none
    // remembered the list stays at its end.
    list->SetAnchoredPosition({end.x, std::min(lastYPositionOfScrollPanel.value_or(end.y), end.y)});
}

std::vector<Ref<Node>> CreatureStorePopup::Cards() const {
    std::vector<Ref<Node>> cards = regionGroups;
    for (const Ref<CatShopElem>& row : shopElements)
        cards.push_back(row->node);
    return cards;
}

// The layout gives the greatest height, which the list shares with the chest; a short list needs less. The store opens
// at the list's end, so the window's top edge there must fall on the top of a card or of a region's name, never
// through one: the window grows by the part that it would hide where the screen has the room, and otherwise leaves
// out the sliver that it would show.
void CreatureStorePopup::FitList() {
    // Sizes are read right after this, and the rows and the chest have only just been added, shown
    // or hidden.
    Scene::Arrange();
    const float chestHeight = creaturesChestItem->IsActive() ? creaturesChestItem->Size().y : 0;
    Node& view = *scrollRect->node;
    const Node& list = *scrollRect->Content();
    // With a height of 1000, a chest of 200 and a list of 600, this gives min(800, 600) = 600.
    view.SetHeight(std::min(view.Size().y - chestHeight, list.Size().y));
    // The growth is measured from where the cards lie in the window's new height, so that height
    // has to take effect first.
    Scene::Arrange();
    view.SetHeight(view.Size().y + scrollRect->GrowthToEndOnAnItem(Cards(), RoomToGrow()));
    Scene::Arrange();
}

void CreatureStorePopup::OnOpenWindowComplete() {
    // Called once by hand, as the rows in view at the start would otherwise not be marked as seen
    // until the player scrolled.
    HandleScroll();
    scrollRect->ChangedEvent.Add(this, &CreatureStorePopup::HandleScroll);
    BasePopup::OnOpenWindowComplete();
}

// A row counts as seen once its centre is inside the window, so one that merely peeks in does not.
// The fade shows only while the list reaches more than one unit below the window, which leaves out
// tiny differences at the very end.
void CreatureStorePopup::HandleScroll() {
    const Rect view = scrollRect->node->WorldRect();
    for (const Ref<CatShopElem>& row : shopElements) {
        if (view.Contains(row->node->WorldRect().Center()))
            row->MarkAsSeen();
    }
    bottomFade->SetActive(scrollRect->Content()->WorldRect().min.y < view.min.y - 1);
}

void CreatureStorePopup::UpdateBuyButtons() {
    for (const Ref<CatShopElem>& row : shopElements)
        row->RefreshBuyButton();
}

void CreatureStorePopup::TryBuyHandler(CatShopElem& elem, TypeMoney typeMoney) {
    // The rows can still be tapped while the store is closing, and a late tap must not buy
    // anything.
    if (IsClosing() || PlayerData::IsRewardShowing)
        return;
    const int idRegion = CreaturesDB::GetCreatureInfo(elem.GetIdCat()).IdRegion;
    // Tested before any payment or video, so that nobody pays for a creature that has no place to
    // go.
    if (GameHelper::IsRegionFull(idRegion)) {
        PopupSystem::Instance().OpenPopup<NoRoomPopup>()->Init(elem.GetSpriteOfCat(), idRegion);
        Close();
    } else if (typeMoney == TypeMoney::Free) {
        ShowAds(elem);
    } else {
        BuyForMoney(elem, typeMoney);
    }
}

void CreatureStorePopup::BuyForMoney(CatShopElem& elem, TypeMoney typeMoney) {
    const bool premium = typeMoney == TypeMoney::Diamond;
    // Nothing is recorded or delivered unless the payment went through.
    const bool paid = premium ? DiamondPayment::PayFrom(elem.GetDiamondPrice(), *this)
                              : PlayerData::DataResources().RemoveMoney(elem.GetCoinsPrice(), typeMoney);
    if (!paid)
        return;
    // The price is worked out from the number bought, so this has to be counted before
    // ShowPurchase refreshes the row.
    Planet().PlanetProgressData().CreatureWasBought(elem.GetIdCat(), typeMoney);
    if (premium) {
        ++Statistics().ValueOfBoughtCatsForDiamonds;
    } else {
        ++Statistics().ValueOfBoughtCatsForCoins;
        ++Statistics().StorePurchasesDaily;
    }
    ShowPurchase(elem);
    Deliver(elem.GetIdCat(), premium);
}

void CreatureStorePopup::ShowAds(CatShopElem& elem) {
    // The store may close during the video, so the creature's id is copied and the delivery does
    // not depend on the popup. The row is touched only if the store is still there. The video is
    // counted before ShowPurchase, whose refresh then sees the new count.
    const auto pay = [store = Ref(this), row = Ref(&elem), id = elem.GetIdCat()] {
        Deliver(id, false);
        CatShopElem::AddAdShown();
        if (store)
            store->ShowPurchase(*row);
    };
    RewardedVideo::Play(TypeAdWarning::CreaturesStore, {GameController::Instance(), pay});
}

void CreatureStorePopup::ShowPurchase(CatShopElem& elem) {
    elem.Refresh();
    SoundController::Play2D("purchase");
    if (!TutorialController::IsTutorialActive())
        bubbleCatStack.Get()->ShowAt(elem.GetPositionOfCatImage(), 1, elem.GetSpriteOfCat());
}

void CreatureStorePopup::BuyCreaturesChest() {
    if (IsClosing())
        return;
    // A chest needs room as well, so this comes before the payment and before the free chest is
    // used up.
    if (const auto fullRegion = CreatureChestController::FullRegionFor(false)) {
        PopupSystem::Instance().OpenPopup<NoRoomPopup>()->Init(Sprite("field/chest_closed"), *fullRegion);
        return Close();
    }
    if (PlayerData::DataProgress().HasUsedFreeLootbox()) {
        if (!DiamondPayment::PayFrom(CreatureChestPrice, *this))
            return;
        Statistics().NumberOfCrystallsIsConvertedToLootbox += CreatureChestPrice;
        Statistics().NumberOfCrystallsIsConvertedToLootboxDaily += CreatureChestPrice;
    }
    // Set on paid purchases too, where it changes nothing; after the free one, it makes the next
    // chest cost diamonds.
    PlayerData::DataProgress().SetHasUsedFreeLootbox(true);
    ++Statistics().ValueOfBoughtCreaturesChestInStore;
    CreatureChestController::Instance()->CreateChest(CreatureChestController::usualCount, true);
    // Saved only after the chest has been made, so that the payment and what it bought are stored
    // together.
    PlayerData::Save();
    Close();
}

void CreatureStorePopup::GoToChest() {
    if (IsClosing())
        return;
    Close();
    PopupSystem::Instance().OpenPopup<StoreDiamondPopup>()->OpenChest();
}

void CreatureStorePopup::Close() {
    BasePopup::Close();
    // Read while the rows are still in the list. A position below 0 is stored as 0. Having a value
    // at all also tells the next opening that it is not the first visit.
    lastYPositionOfScrollPanel = std::max(scrollRect->Content()->AnchoredPosition().y, 0.0f);
    RefreshMainMenu();
}

void CreatureStorePopup::OnCloseWindowComplete() {
    // The rows have to leave the popup's tree before the base class finishes closing it.
    KeepRows();
    BasePopup::OnCloseWindowComplete();
    GameController::Instance()->StartShowLightings();
}
