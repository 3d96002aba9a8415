#include "store/diamond_store/store_diamond_popup.h"

#include "engine/scene/layout.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "engine/ui/text.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_manager.h"
#include "events/store/event_store.h"
#include "experiments/monetization/featuring_helper.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/diamond_store/coins_shop.h"
#include "store/diamond_store/store_sections.h"
#include "store/purchasing/store_elem_offer.h"
#include "store/purchasing/store_logic.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/top_panel_info.h"
#include "ui/popups/popup_system.h"

REGISTER_POPUP(StoreDiamondPopup, "store/store");

namespace {

// Scroll positions.
constexpr float top = 1;
constexpr float bottom = 0;
constexpr float nearBottom = 0.01f;

// A ribbon that marks a card as new, popular or the best value, or the burst of a deal's gain, sticks out above the
// card.
bool IsBadge(const Node& node) {
    return node.Name() == "Attention" || node.Name() == "Tag" || node.Name() == "Burst";
}

// The cards of a column of the page and of the columns within it. A section's heading counts as a card, and so does a
// row of tiles.
void CollectCards(const Node& column, std::vector<Ref<Node>>& cards) {
    for (const Ref<Node>& child : column.Children()) {
        if (child->Get<Column>())
            CollectCards(*child, cards);
        else
            cards.push_back(child);
    }
}

} // namespace

void StoreDiamondPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("fineBuySound", fineBuySound)("badBuySound", badBuySound)("scroller", scroller)("bottomFade", bottomFade);
    b("experimentDiamondRegion", experimentDiamondRegion)("oldDiamondRegion", oldDiamondRegion);
    b("bonusRegion", bonusRegion)("creaturesChestContainer", creaturesChestContainer);
    b("coinsShopContainer", coinsShopContainer)("boostersInappContainer", boostersInappContainer);
    b("saleInappsContainer", saleInappsContainer)("safeInappContainerExperiment", safeInappContainerExperiment);
    b("storeElemOffer", storeElemOffer)("titleGold", titleGold)("titleBoosters", titleBoosters);
}

void StoreDiamondPopup::Initializing() {
    pageHeight = scroller->node->Parent()->Size().y;
    ArrangeSections();
    if (GuiController::Instance())
        GuiController::Instance()->GetTopPanel().SetAsMain(true, false);
    InitCards();
    StoreController::Instance().SetSounds(fineBuySound, badBuySound);
    coinsShopContainer->Init(*this);
    boostersInappContainer->Init();
    saleInappsContainer->Init();
    AddEventSection();
    ++PlayerData::DataStatistic().PlayerStatisticData().EcInapshopOpened;
}

void StoreDiamondPopup::ArrangeSections() {
    const bool isFeaturing = FeaturingHelper::IsExperimentActive();
    experimentDiamondRegion->SetActive(isFeaturing);
    oldDiamondRegion->SetActive(!isFeaturing);
    diamondRegion = isFeaturing ? experimentDiamondRegion : oldDiamondRegion;

    const bool isRemoteBalance = RemoteUpgradeBalanceHelper::IsExperimentActive();
    bonusRegion->SetActive(!isRemoteBalance);
    safeInappContainerExperiment->SetActive(isRemoteBalance);
    const Ref<GuiController> gui = GuiController::Instance();
    const bool isOnPlanet = gui && gui->IsSpaceMapClosed() && !GameEventSystem::AnyEventsControllerIsActive();
    creaturesChestContainer->SetActive(isRemoteBalance && isOnPlanet);
    titleGold->SetKey(isRemoteBalance ? "BuyingCoinsTittleExperiment" : "BuyingCoinsTittle");
    titleBoosters->SetKey(isRemoteBalance ? "BoosterSpecialInapp.TitleExperiment" : "BoosterSpecialInapp.Title");
    if (!isRemoteBalance)
        return;
    diamondRegion->SetSiblingIndex(0);
    creaturesChestContainer->SetSiblingIndex(0);
    coinsShopContainer->node->SetSiblingIndex(0);
}

void StoreDiamondPopup::InitCards() {
    const bool hasDailyOffer = MonetizationRebalanceHelper::IsExperimentActive();
    storeElemOffer->SetActive(hasDailyOffer);
    for (const Ref<StoreElem>& card : node->GetAllInChildren<StoreElem>()) {
        if (hasDailyOffer || card.Get() != storeElemOffer.Get())
            card->Init();
    }
}

// Amber is sold only to a player in the running season: one who has yet to join it would have it taken away on joining.
void StoreDiamondPopup::AddEventSection() {
    const Ref<EventDataWrapper> event =
        GameEventSystem::HasActiveEvent() ? GameEventSystem::GetCurrentGameEventData() : nullptr;
    if (!event || !event->IsFirstTimeOfOpeninigEventPlanet() || event->IsEvolutionOnPlanetFinished())
        return;
    const auto joined = event->GetUnrewardedSeason();
    const SeasonManager* const seasons = GameEventSystem::GetSeasonManager(event->GetTypeGameEvent());
    const SeasonInfo* const running = seasons ? seasons->GetActualSeason() : nullptr;
    if (!joined || !running || joined->IdSeason != running->Id || !(event->AmberPerSecond() > 0))
        return;
    const Ref<EventStoreContainer> section =
        Layout("events/store_section").Spawn<EventStoreContainer>(scroller->Content());
    eventInappsContainer = section->node;
    section->Init(*this, event);
}

void StoreDiamondPopup::OpenToEventInapps() {
    opening = Opening::Top;
    if (eventInappsContainer)
        eventInappsContainer->SetSiblingIndex(0);
}

void StoreDiamondPopup::Show() {
    BasePopup::Show();
    const std::vector<Ref<Node>> places = RestingPlaces();
    scroller->RestOn(places);
    FitPage(places);
    scroller->SetVerticalPosition(OpeningPosition());
}

// The page comes to rest with the top of a card at the window's top edge, or with that of a badge that sticks out
// above it, so that nothing at the top is cut through. Cards that show later rest it too.
std::vector<Ref<Node>> StoreDiamondPopup::RestingPlaces() const {
    Scene::Arrange();
    std::vector<Ref<Node>> places;
    CollectCards(*scroller->Content(), places);
    for (Ref<Node>& place : places) {
        for (const Ref<Image>& image : place->GetAllInChildren<Image>()) {
            const Node& badge = *image->node;
            if (IsBadge(badge) && badge.IsActiveInTree() && badge.WorldRect().max.y > place->WorldRect().max.y)
                place = image->node;
        }
    }
    return places;
}

// The page opens at either end. At its top the first card shows whole; at its end the window's top edge must fall on
// a place of rest too, never through a card: the page grows by the part of the card that it would hide where the
// screen has the room, and otherwise leaves out the sliver that it would show.
void StoreDiamondPopup::FitPage(const std::vector<Ref<Node>>& places) {
    Node& body = *scroller->node->Parent();
    body.SetHeight(pageHeight);
    Scene::Arrange();
    body.SetHeight(body.Size().y + scroller->GrowthToEndOnAnItem(places, RoomToGrow()));
    Scene::Arrange();
}

// Under the remote balance the coin boosts lead the page. Otherwise the diamonds do, and boosters and coins end it.
float StoreDiamondPopup::OpeningPosition() const {
    const bool coinsLead = RemoteUpgradeBalanceHelper::IsExperimentActive();
    switch (opening) {
    case Opening::Top: return top;
    case Opening::Diamonds: return coinsLead ? scroller->PositionShowing(*diamondRegion).y : top;
    case Opening::Coins:
    case Opening::Boosters: return coinsLead ? top : bottom;
    case Opening::End: break;
    }
    return bottom;
}

void StoreDiamondPopup::OnUpdate() {
    bottomFade->SetActive(scroller->NormalizedPosition().y > nearBottom);
}

void StoreDiamondPopup::OnCloseWindowComplete() {
    BasePopup::OnCloseWindowComplete();
    if (GuiController::Instance())
        GuiController::Instance()->Refresh(false);
}
