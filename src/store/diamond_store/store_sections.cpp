/*
 * Decides which special cards the store's sections show. A StoreSection refreshes once in Init and
 * again whenever the number of open popups changes. Its shared helpers each work out the condition
 * for one card and pass it to Show, which switches the card and marks it on first sight; the
 * derived sections choose which helpers to run and hide themselves when nothing is left. The
 * safe's container listens to the same event by itself, to keep its diamond count current.
 */
#include "store/diamond_store/store_sections.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "events/game_event_system.h"
#include "game_data/game_helper.h"
#include "game_data/tables/planets_db.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/catalogue/goods.h"
#include "store/purchasing/store_elem.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(BoostersInappContainer);
REGISTER_COMPONENT(SaleInappsContainer);
REGISTER_COMPONENT(SpecialInappsContainer);
REGISTER_COMPONENT(SafeInappContainer);

namespace {

constexpr int homePlanet = 0;
constexpr int regionsBeforeStrangeChest = 3;
constexpr CreaturePackController::Thresholds specialPackThresholds = {8, 10, 12, 15};
constexpr int cardsInPart = 2;

PlayerStatisticData& Statistics() {
    return PlayerData::DataStatistic().PlayerStatisticData();
}

// True from the second session on.
bool IsReturningPlayer() {
    return PlayerData::DataStatistic().GetNowSession() > 1;
}

} // namespace

void StoreSection::Fields(Binder& b) {
    // The bindings are optional because no section needs all of these cards. A section may refresh
    // only the cards that its layout binds, as Show uses the element without a check.
    b.Optional("offerStoreElement", offer.element).Optional("offerAttention", offer.attention);
    b.Optional("offerStoreElementTimerText", offerStoreElementTimerText);
    b.Optional("strangeChestStoreElement", strangeChest.element);
    b.Optional("strangeChestAttention", strangeChest.attention);
    b.Optional("megaTapStoreElement", megaTap.element).Optional("megaTapAttention", megaTap.attention);
    b.Optional("creaturesPackElement", creaturesPack.element);
    b.Optional("creaturesPackAttention", creaturesPack.attention);
}

void StoreSection::Init() {
    PopupSystem::Instance().OnAmountActivePopupsChangingEvent.Add(this, &StoreSection::Refresh);
    // Set only for this first refresh: a card that appears later, after some popup opens or
    // closes, is neither badged nor recorded as seen.
    isOpening = true;
    Refresh();
    isOpening = false;
}

// The flag is taken by forwarding reference so that one template accepts a plain bool, a literal,
// and the temporary proxy that indexing a std::vector<bool> returns. Writing to that proxy changes
// the vector itself.
template <class Flag>
bool StoreSection::Show(const Card& card, bool isShown, Flag&& wasSeen) {
    card.element->SetActive(isShown);
    if (isShown && isOpening && !wasSeen) {
        wasSeen = true;
        card.attention->SetActive(true);
    }
    return isShown;
}

bool StoreSection::RefreshOffer() {
    const ITimeController& clock = TimeController::Instance();
    const auto timer = clock.GetTimer(TypeTimer::OfferPurchaseNoAdsAnd60DiamondsInStore);
    // The offer includes the removal of ads, so it goes as soon as the player has that, even with
    // time left.
    const bool isOnSale = timer && !timer->IsDone() && !PlayerData::DataResources().NoAds();
    if (isOnSale)
        offerStoreElementTimerText->SetText(OfferTimeText(clock.GetTimeLeft(timer)));
    return Show(offer, isOnSale, Statistics().FirstSeenOfferInStore);
}

std::string StoreSection::OfferTimeText(double secondsLeft) const {
    return GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(secondsLeft);
}

bool StoreSection::RefreshStrangeChest() {
    const int regions = PlayerData::DataPlanets().GetPlanet(homePlanet)->PlanetProgressData().GetNumberOpenedRegions();
    // The comparison is strict: with 3 regions open the chest stays hidden, and with 4 it shows,
    // given a second session.
    return Show(strangeChest, regions > regionsBeforeStrangeChest && IsReturningPlayer(),
                Statistics().FirstSeenStrangeChestInStore);
}

bool StoreSection::RefreshMegaTap() {
    return Show(megaTap, IsReturningPlayer(), Statistics().FirstSeenMegaTapInStore);
}

bool StoreSection::RefreshCreaturePack(const CreaturePackController::Thresholds& thresholds) {
    // Leaves before the level is used as an index. The literal true stands for a seen flag, so
    // nothing is recorded for a hidden card.
    if (!CreaturePackController::IsNextPackOnSale(thresholds))
        return Show(creaturesPack, false, true);
    const int level = PlayerData::DataProgress().InAppPackCreaturesLevel();
    creaturesPack.element->SetStoreGoodsKey(Goods::creaturePacks.at(level));
    creaturesPack.element->Init();
    std::vector<bool>& seenPacks = Statistics().FirstSeenCreaturePackInStore;
    // Grows the flags to one for each pack and never shrinks them: with 2 saved flags and 4 packs,
    // two false ones are added. The at() above has already proved the level to be within the
    // packs, so the plain index below is in range.
    seenPacks.resize(std::max(seenPacks.size(), Goods::creaturePacks.size()));
    return Show(creaturesPack, true, seenPacks[level]);
}

void BoostersInappContainer::Fields(Binder& b) {
    StoreSection::Fields(b);
    b("noAdsStoreButton", noAdsStoreButton)("noAdsBoughtButton", noAdsBoughtButton);
}

void BoostersInappContainer::Refresh() {
    RefreshMegaTap();
    RefreshCreaturePack(CreaturePackController::usualThresholds);
    const bool isBought = PlayerData::DataResources().NoAds();
    noAdsStoreButton->SetActive(!isBought);
    noAdsBoughtButton->SetActive(isBought);
}

void SaleInappsContainer::Refresh() {
    // Both results are taken before they are combined. Written straight into the condition, ||
    // would skip the chest whenever the offer shows, and leave its card stale.
    const bool hasOffer = RefreshOffer();
    const bool hasChest = RefreshStrangeChest();
    SetActive(hasOffer || hasChest);
}

void SpecialInappsContainer::Fields(Binder& b) {
    StoreSection::Fields(b);
    b("firstPart", firstPart)("secondPart", secondPart);
}

void SpecialInappsContainer::Init() {
    const PlanetData& planet = PlanetsDB::Current().GetPlanetByID(PlayerData::DataPlanets().GetIdCurrentPlanet());
    // Here the base Init is skipped, and with it the subscription, so no later popup change can
    // bring the section back.
    if (planet.IsEventRewardPlanet || GameEventSystem::AnyEventsControllerIsActive())
        SetActive(false);
    else
        StoreSection::Init();
}

void SpecialInappsContainer::RefreshAllElements() {
    RefreshOffer();
    RefreshCreaturePack(specialPackThresholds);
}

void SpecialInappsContainer::Refresh() {
    RefreshAllElements();
    RefreshStrangeChest();
    RefreshMegaTap();
    int shown = 0;
    // Shown cards fill the parts in this order, two to the first and the rest to the second. With
    // the offer, megaTap and the creature pack showing, the first two go to firstPart and the pack
    // to secondPart.
    for (const Card* card : {&offer, &strangeChest, &megaTap, &creaturesPack}) {
        Node& cardNode = *card->element->node;
        // The refreshes above have just set this state, so they must run before the cards are
        // dealt out.
        if (!cardNode.IsActive())
            continue;
        cardNode.SetParent(shown++ < cardsInPart ? firstPart : secondPart);
        // Done for cards that were already in the part as well, so that their order follows the
        // list and not the order in which they first appeared.
        cardNode.BringToFront();
    }
    secondPart->SetActive(shown > cardsInPart);
    SetActive(shown > 0);
}

std::string SpecialInappsContainer::OfferTimeText(double secondsLeft) const {
    return GameHelper::GetTimeStringLikeTimer(secondsLeft, true, true, true);
}

void SafeInappContainer::Fields(Binder& b) {
    b("diamondsInSafe", diamondsInSafe)("diamondsInSafeFullStateText", diamondsInSafeFullStateText);
    b("diamondsInSafeFullStateGlow", diamondsInSafeFullStateGlow);
}

void SafeInappContainer::OnCreate() {
    PopupSystem::Instance().OnAmountActivePopupsChangingEvent.Add(this, &SafeInappContainer::RefreshDiamondInSafeText);
    // The event tells only of changes, so the first values are set by hand.
    RefreshDiamondInSafeText();
}

void SafeInappContainer::RefreshDiamondInSafeText() {
    const PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    diamondsInSafe->SetText(std::to_string(wallet.DiamondsInSafe()));
    // A full safe adds the text and the glow; the number stays in view either way.
    diamondsInSafeFullStateText->SetActive(wallet.IsDiamondSafeFull());
    diamondsInSafeFullStateGlow->SetActive(wallet.IsDiamondSafeFull());
}
