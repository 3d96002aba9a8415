#include "game_data/upgrade_shop/upgrade_shop_popup.h"

#include "engine/core/time.h"
#include "engine/scene/layout.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "experiments/double_coins/double_coins_popup.h"
#include "experiments/double_coins/double_money_manager.h"
#include "experiments/monetization/featuring_helper.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/capsules/indicator_progress.h"
#include "field/currency_change_controller.h"
#include "game_data/economy/improvements_controller.h"
#include "game_data/game_helper.h"
#include "game_data/tables/improvements_db.h"
#include "game_data/upgrade_shop/upgrade_shop_element.h"
#include "player_data/clock/time_controller.h"
#include "store/ads/rewarded_video.h"
#include "store/diamond_store/diamond_payment.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/popups/popup_system.h"
#include "ui/popups/prefabs_of_popups_manager.h"

REGISTER_POPUP(UpgradeShopPopup, "upgrade_shop/shop");

namespace {

const Layout allRows("upgrade_shop/all_rows");
const Layout coinRows("upgrade_shop/coin_rows");
const Layout diamondRows("upgrade_shop/diamond_rows");
const bool listsArePreloaded = PrefabsOfPopupsManager::AddPart(allRows) && PrefabsOfPopupsManager::AddPart(coinRows) &&
                               PrefabsOfPopupsManager::AddPart(diamondRows);

constexpr double doubleCoinsSeconds = 1200;
// Income changes what the player can afford, so the rows follow the wallet during one second in so many.
constexpr int refreshPeriod = 3;

bool CanOfferDoubleCoins() {
    return !MonetizationRebalanceHelper::IsExperimentActive() && !GameHelper::Get2xTimer() && RewardedVideo::IsReady();
}

// The rows of a list, the places where it may come to rest.
std::vector<Ref<Node>> RowsOf(const Node& list) {
    std::vector<Ref<Node>> rows;
    for (const Ref<UpgradeShopElement>& row : list.GetAllInChildren<UpgradeShopElement>())
        rows.push_back(row->node);
    return rows;
}

} // namespace

void UpgradeShopPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("lists", lists);
    b("tabs", tabs)("softButton", softButton)("hardButton", hardButton);
    b("counter", counter)("bottomFade", bottomFade)("doubleCoinsBuyButton", doubleCoinsBuyButton);
    b.Action("OnChangePanel", this, &UpgradeShopPopup::OnChangePanel);
    b.Action("BuyDoubleCoins", this, &UpgradeShopPopup::BuyDoubleCoins);
}

void UpgradeShopPopup::Initializing() {
    CheckExperiment();
    if (FeaturingHelper::IsExperimentActive())
        SortingElemets();

    HasSeenNotifications = 0;
    for (const Ref<UpgradeShopElement>& row : improvements) {
        row->BuyFailedEvent.Add(this, &UpgradeShopPopup::OnBuyFailed);
        row->BuySuccessEvent.Add(this, &UpgradeShopPopup::RefreshAllElements);
        row->Init();
        row->Refresh();
        if (row->RefreshNotification())
            ++HasSeenNotifications;
    }
    doubleCoinsBuyButton->SetActive(CanOfferDoubleCoins());
}

void UpgradeShopPopup::CheckExperiment() {
    const bool hasTabs = RemoteUpgradeBalanceHelper::IsExperimentActive() && !FeaturingHelper::IsExperimentActive();
    tabs->SetActive(hasTabs);
    if (hasTabs) {
        softScrollRect = MakeList(coinRows);
        hardScrollRect = MakeList(diamondRows);
        OnChangePanel(false);
    } else {
        oldScrollRect = MakeList(allRows);
        oldScrollRect->SetActive(true);
        shownList = oldScrollRect;
    }
}

// Its rows join those of the lists before it.
Ref<ScrollView> UpgradeShopPopup::MakeList(const Layout& layout) {
    const Ref<ScrollView> list = layout.Spawn<ScrollView>(lists);
    std::ranges::copy(list->node->GetAllInChildren<UpgradeShopElement>(), std::back_inserter(improvements));
    return list;
}

// In the order in which they unlock; those that need no discovery go last.
void UpgradeShopPopup::SortingElemets() {
    std::vector<Ref<UpgradeShopElement>> rows = improvements;
    const auto threshold = [](const Ref<UpgradeShopElement>& row) {
        return ImprovementsDB::GetNumberCreatureToOpen(row->GetTypeImprovement());
    };
    std::ranges::stable_sort(rows, std::greater(), threshold);
    for (const Ref<UpgradeShopElement>& row : rows) {
        if (threshold(row) > 0)
            row->node->SetSiblingIndex(0);
    }
}

void UpgradeShopPopup::OnStart() {
    RefreshAllElements();
    FitToRows();
    RestOnRows();
    if (ImprovementsController::HasNewImprovements())
        ShowNewRows();
    bottomFade->SetActive(shownList->HasMoreBelow());
}

// A young planet has an upgrade or two, and its shop is only as tall as they are. A longer list may open at its end,
// to show the newest rows, so the window's top edge there must fall on the top of a row, never through one: the sheet
// grows by the part that it would hide where the screen has the room, and otherwise leaves out the sliver that it
// would show.
void UpgradeShopPopup::FitToRows() {
    Scene::Arrange();
    const Node& view = *shownList->node;
    const Node& list = *shownList->Content();
    const float spare = view.Size().y - list.Size().y;
    if (spare >= 0) {
        if (spare > 0 && !tabs->IsActive()) {
            counter->SetHeight(counter->Size().y - spare);
            Scene::Arrange();
        }
        return;
    }
    counter->SetHeight(counter->Size().y + shownList->GrowthToEndOnAnItem(RowsOf(list), RoomToGrow()));
    Scene::Arrange();
}

// A list opens, and comes to rest where a drag is let go or the wheel stops, with a whole row at its top.
void UpgradeShopPopup::RestOnRows() {
    for (const Ref<ScrollView>& list : {oldScrollRect, softScrollRect, hardScrollRect}) {
        if (!list)
            continue;
        list->RestOn(RowsOf(*list->node));
    }
}

// Usually the end of the list; but in the featuring experiment the locked rows come after them.
void UpgradeShopPopup::ShowNewRows() {
    Ref<Node> last;
    for (const Ref<UpgradeShopElement>& row : shownList->node->GetAllInChildren<UpgradeShopElement>()) {
        if (row->IsNew())
            last = row->node;
    }
    if (last && shownList->HasMoreBelow())
        shownList->SetVerticalPosition(shownList->PositionShowing(*last).y);
}

void UpgradeShopPopup::OnOpenWindowComplete() {
    HandleScroll();
    for (const Ref<ScrollView>& list : {oldScrollRect, softScrollRect, hardScrollRect}) {
        if (list)
            list->ChangedEvent.Add(this, &UpgradeShopPopup::HandleScroll);
    }
    BasePopup::OnOpenWindowComplete();
}

void UpgradeShopPopup::OnFixedUpdate() {
    if (ToInt(Time::Fixed()) % refreshPeriod == 0)
        RefreshAllElements();
}

void UpgradeShopPopup::OnChangePanel(bool isHard) {
    softScrollRect->SetActive(!isHard);
    hardScrollRect->SetActive(isHard);
    softButton->SetOn(!isHard);
    hardButton->SetOn(isHard);
    shownList = isHard ? hardScrollRect : softScrollRect;
    Scene::Arrange();
    bottomFade->SetActive(shownList->HasMoreBelow());
}

void UpgradeShopPopup::HandleScroll() {
    for (const Ref<UpgradeShopElement>& row : improvements)
        row->SetVisible();
    bottomFade->SetActive(shownList->HasMoreBelow());
}

void UpgradeShopPopup::RefreshAllElements() {
    for (const Ref<UpgradeShopElement>& row : improvements)
        row->Refresh();
}

Ref<Node> UpgradeShopPopup::GetBuyForCoinsButtonInTheFirstElement() const {
    return improvements.at(0)->GetPriceObject();
}

void UpgradeShopPopup::OnBuyFailed(const ImprovementLevelInfo& level) {
    if (level.TypeMoney == TypeMoney::Diamond)
        DiamondPayment::OfferDiamonds();
}

void UpgradeShopPopup::Close() {
    BasePopup::Close();
    if (ImprovementsController::HasNewImprovements())
        ImprovementsController::Refresh();
}

void UpgradeShopPopup::OnCloseWindowComplete() {
    BasePopup::OnCloseWindowComplete();
    const bool hasQuickerCapsules = std::ranges::any_of(improvements, [](const Ref<UpgradeShopElement>& row) {
        return row->GetTypeImprovement() == TypeImprovement::CreatingCapsuleTime && row->IsBought();
    });
    if (const auto gui = GuiController::Instance(); gui && hasQuickerCapsules)
        gui->MainGameWindow().GetCapsuleProgress()->ShowAnimation();
    GuiController::RefreshMenu();
}

void UpgradeShopPopup::BuyDoubleCoins() {
    const Ref<UpgradeShopPopup> shop = this;
    RewardedVideo::Play(TypeAdWarning::x2BenefitUpgrade, {Application(), [shop] { AdRewardShowedHandler(shop); }},
                        {this, &UpgradeShopPopup::FinishShowingReward});
}

void UpgradeShopPopup::AdRewardShowedHandler(Ref<UpgradeShopPopup> shop) {
    DoubleMoneyManager::Extend(doubleCoinsSeconds);
    const Ref<BasePopup> started = PopupSystem::Instance().OpenPopup<DoubleCoinsPopup>();
    started->YesEvent.Add(GuiController::Instance(), &GuiController::OpenUpgradesStorePopup);
    started->NoEvent.Add(GuiController::Instance(), &GuiController::OpenUpgradesStorePopup);
    if (shop) {
        shop->FinishShowingReward();
        shop->Close();
    }
}

void UpgradeShopPopup::FinishShowingReward() {
    doubleCoinsBuyButton->SetActive(false);
}
