#include "store/purchasing/store_purchases_handler.h"

#include "engine/core/archive.h"
#include "events/economy/event_balance.h"
#include "events/game_event_system.h"
#include "events/offers/event_offer_purchases_controller.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_manager.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "field/geometry/cats_life_zone.h"
#include "field/loop/main_game_controller.h"
#include "player_data/clock/synchronized_time.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/boosters/mega_tap_controller.h"
#include "store/boosters/strange_chest_controller.h"
#include "store/catalogue/goods.h"
#include "store/catalogue/store_items.h"
#include "store/packs/creature_pack_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/widgets/ui_height_corrector.h"

namespace {

using StoreItem = StoreItems::StoreItem;

constexpr int planetOnSale = 10;

// An event offer holds a fixed sum, or in the New Year event the price of so many eggs.
struct AmberOffer {
    double amber;
    int newYearEggs;
    void (EventStatisticDataWrapper::*markBought)();
};
constexpr AmberOffer firstAmberOffer{50'000, 100, &EventStatisticDataWrapper::SetEventFirstOfferIsBought};
constexpr AmberOffer secondAmberOffer{5'000'000, 200, &EventStatisticDataWrapper::SetEventSecondOfferIsBought};

bool RemovesAds(const StoreItem& row) {
    return row.Name == Goods::noAds || row.Name == Goods::starterOffer;
}

bool DependsOnTheDate(const StoreItem& row) {
    return row.Name == Goods::megaTap || row.Name == Goods::strangeChest || row.Name == Goods::firstEventOffer ||
           row.Name == Goods::secondEventOffer;
}

void GrantMoney(const StoreItem& row) {
    using Rebalance = MonetizationRebalanceHelper;
    int count = row.CountGoods;
    if (Rebalance::IsExperimentActive() && Rebalance::IsOfferReward(row.Key(), false)) {
        Rebalance::AddStatisticBuyOffer();
        count = ToInt(Rebalance::Profit() * static_cast<float>(count));
    }
    PlayerData::DataResources().AddMoney(count, row.TypeMoney, false);
}

const AmberOffer* AmberOfferOf(std::string_view name) {
    return name == Goods::firstEventOffer    ? &firstAmberOffer
           : name == Goods::secondEventOffer ? &secondAmberOffer
                                             : nullptr;
}

// The event whose offers are made. The shop may answer just after the season's end, and its planet is played on until
// the next start.
Ref<EventDataWrapper> OfferedEvent() {
    if (GameEventSystem::HasActiveEvent())
        return GameEventSystem::GetCurrentGameEventData();
    const Ref<EventOfferPurchasesController> offers = EventOfferPurchasesController::Instance();
    return offers ? &offers->EventData() : nullptr;
}

// Which event and season sold an offer. A purchase keeps it, so that the amber reaches them whatever runs when it
// arrives.
struct Sale {
    static constexpr int noSeason = -1;

    TypeGameEvent event = TypeGameEvent::ZizorUvOvovezu;
    int season = noSeason;

    void Fields(Archive& a) { a("event", event)("season", season); }
};

// None for a purchase from before notes.
std::optional<Sale> SaleIn(std::string_view note) {
    Sale sale;
    if (!note.empty())
        Archive::Read(note, sale);
    return sale.season == Sale::noSeason ? std::nullopt : std::optional(sale);
}

// The season as the schedule states it; null while the schedule does not know it, as when it could not be downloaded
// in this run.
const SeasonInfo* ScheduledSeason(const Sale& sale) {
    const SeasonManager* const schedule = GameEventSystem::GetSeasonManager(sale.event);
    const SeasonInfo* const season = schedule ? schedule->GetSeason(sale.season) : nullptr;
    return season && season->IsDated() ? season : nullptr;
}

// The saved season that sold the offer, while it has not been settled.
std::shared_ptr<SeasonData> UnsettledSeason(const Sale& sale) {
    const Ref<EventDataWrapper> event = GameEventSystem::GetGameEventData(sale.event);
    const std::shared_ptr<SeasonData> season = event ? event->GetSeasonData(sale.season) : nullptr;
    return season && season->Rank == SeasonData::unrewarded ? season : nullptr;
}

// Null once the season has ended, unless its planet is still played on in this run: nothing else could spend its
// amber. A season that waits for its leaderboard has ended all the same, and one that has been settled is over.
Ref<EventDataWrapper> EventOfSale(const Sale& sale) {
    const std::shared_ptr<SeasonData> season = UnsettledSeason(sale);
    if (!season)
        return nullptr;
    const Ref<EventDataWrapper> event = GameEventSystem::GetGameEventData(sale.event);
    const bool isPlayedOn = event.Get() == OfferedEvent().Get() && event->GetUnrewardedSeason() == season;
    const SeasonInfo* const scheduled = ScheduledSeason(sale);
    return isPlayedOn || (scheduled && !scheduled->IsFinished()) ? event : nullptr;
}

// Only the schedule can tell that a season which is not settled has ended, so until it is known the offer waits, as
// the season's reward does: a start without the web never downloads it, however soon the web comes back.
bool AwaitsTheSchedule(std::string_view name, std::string_view note) {
    const std::optional<Sale> sale = AmberOfferOf(name) ? SaleIn(note) : std::nullopt;
    return sale && UnsettledSeason(*sale) && !EventOfSale(*sale) && !ScheduledSeason(*sale);
}

double AmberOf(const AmberOffer& offer, const EventDataWrapper& event) {
    const bool isNewYear = event.GetTypeGameEvent() == TypeGameEvent::NewYear2020;
    return isNewYear ? GameEvents::Balance::GetInappAmberCount(offer.newYearEggs) : offer.amber;
}

// The event's planet need not be on show: a purchase can arrive after the player has left it, or after a restart.
void GrantAmber(const AmberOffer& offer, std::string_view note) {
    const std::optional<Sale> sale = SaleIn(note);
    const Ref<EventDataWrapper> event = sale ? EventOfSale(*sale) : OfferedEvent();
    if (!event)
        return;
    event->AddAmber(AmberOf(offer, *event));
    (event->GetStatiscticDataWrapper().*offer.markBought)();
}

void GrantPlanet() {
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    if (planets.IsPlanetCreated(planetOnSale))
        return;
    planets.CreatePlanet(planetOnSale);
    PlayerData::DataProgress().CreatureCollection().TryAddCreatureToCollection(0, TypeRace::NewYear, false);
    const Vec3 position = CatsLifeZone::GetRandomPosition3D(EntityOrder::Cat);
    planets.GetPlanet(planetOnSale)
        ->PlanetResourceData()
        .AddNewCreature(std::make_shared<CreatureItem>(0, 0, position, false, false));
}

void GrantExtras(const StoreItem& row, std::string_view note) {
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    const auto pack = std::ranges::find(Goods::creaturePacks, row.Name);
    if (RemovesAds(row)) {
        wallet.SetNoAds(true);
        UIHeightCorrector::Refresh();
    } else if (pack != Goods::creaturePacks.end()) {
        CreaturePackController::ActivatePack(static_cast<int>(pack - Goods::creaturePacks.begin()));
    } else if (row.Name == Goods::strangeChest) {
        StrangeChestController::GetStrangeChest();
    } else if (row.Name == Goods::megaTap) {
        MegaTapController::Activate();
    } else if (row.Name == Goods::safe) {
        wallet.GetDiamondFromSave();
    } else if (row.Name == Goods::freeDiamonds) {
        wallet.AddDiamondsInSafe(row.CountGoods);
    } else if (const AmberOffer* const offer = AmberOfferOf(row.Name)) {
        GrantAmber(*offer, note);
    } else if (row.Name == Goods::planet) {
        GrantPlanet();
    }
}

} // namespace

bool StorePurchasesHandler::CanGrant(std::string_view id, std::string_view note) {
    // Play starts only after the refund that follows a cloud restore.
    const bool isPlaying = MainGameController::IsGameActive() && PlayerData::IsInited() &&
                           PlayerData::DataResources().AreResourcesRestored();
    if (!isPlaying || PlayerData::GetCountSaves() == 0 || TutorialController::IsTutorialActive())
        return false;
    return !AwaitsTheTime(id, note);
}

bool StorePurchasesHandler::AwaitsTheTime(std::string_view id, std::string_view note) {
    // Until the server has told the time, the clock stands at the last save: a bonus begun then may be over at once.
    const StoreItem* const row = StoreItems::GetByKey(id);
    if (!row || !DependsOnTheDate(*row))
        return false;
    return !(SynchronizedTime::IsTimeSynced() && GameEventSystem::IsInitialized()) ||
           AwaitsTheSchedule(row->Name, note);
}

std::string StorePurchasesHandler::SaleNote(std::string_view id) {
    const StoreItem* const row = StoreItems::GetByKey(id);
    const Ref<EventDataWrapper> event = row && AmberOfferOf(row->Name) ? OfferedEvent() : nullptr;
    const std::shared_ptr<SeasonData> season = event ? event->GetUnrewardedSeason() : nullptr;
    return season ? Archive::Write(Sale{event->GetTypeGameEvent(), season->IdSeason}) : "";
}

bool StorePurchasesHandler::CanDeliver(std::string_view id, std::string_view note) {
    const StoreItem* const row = StoreItems::GetByKey(id);
    const std::optional<Sale> sale = row && AmberOfferOf(row->Name) ? SaleIn(note) : std::nullopt;
    return !sale || EventOfSale(*sale);
}

void StorePurchasesHandler::PurchaseCompliteHandler(std::string_view id, std::string_view note) {
    if (const StoreItem* const row = StoreItems::GetByKey(id)) {
        GrantExtras(*row, note);
        GrantMoney(*row);
    }
}

double StorePurchasesHandler::EventOfferAmber(std::string_view name) {
    const AmberOffer* const offer = AmberOfferOf(name);
    const Ref<EventDataWrapper> event = OfferedEvent();
    return offer && event ? AmberOf(*offer, *event) : 0;
}

bool RestorePurchasesScript::RestorePurchase(std::string_view id) {
    const StoreItem* const row = StoreItems::GetByKey(id);
    if (!row || !RemovesAds(*row))
        return false;
    if (row->Name == Goods::starterOffer)
        PlayerData::DataResources().AddMoney(row->CountGoods, TypeMoney::Diamond, false);
    PlayerData::DataResources().SetNoAds(true);
    return true;
}
