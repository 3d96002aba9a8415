#include <set>

#include "engine/core/random.h"
#include "events/field/egg.h"
#include "events/game_event_system.h"
#include "events/offers/event_offer_popups.h"
#include "events/offers/va_chest_event_game_object.h"
#include "events/offers/va_chest_event_popup.h"
#include "events/planet/common_event_controller.h"
#include "events/saves/event_data_wrapper.h"
#include "platform/purchases/purchase_service.h"
#include "platform/services.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "space/map/space_map.h"
#include "store/catalogue/goods.h"
#include "store/catalogue/store_items.h"
#include "store/diamond_store/store_diamond_popup.h"
#include "store/offers/tab_button_spript.h"
#include "store/purchasing/store_messages.h"
#include "store/rewards/take_rewards_popup.h"
#include "support/game_fixture.h"
#include "support/test_owner.h"
#include "support/touch.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/popups/popup_system.h"

namespace {

constexpr double hour = 3600;
constexpr double day = 24 * hour;
// The avians' season of the save "event" runs from midnight on 2 March 2027 for five days.
constexpr double seasonStart = TestServices::defaultDate - 12 * hour;
constexpr double seasonEnd = seasonStart + 5 * day - 1;
// Its last 30 %, which belong to the second offer.
constexpr double secondOfferTime = 0.3 * (seasonEnd - seasonStart);

PopupController& Popups() {
    return PopupSystem::Instance();
}

// Touches the middle of a node below another, through the real hit test.
void TapIn(std::string_view parent, std::string_view name) {
    Scene::Arrange();
    const Vec2 point = FindActiveNode(name, FindActiveNode(parent).Get())->ScreenRect().Center();
    Input::Press(0, point);
    Input::Release(0, point);
    PlayFrames(4);
}

class EventOffers : public GameFixture {
protected:
    // The save has creatures 0, 2 and 3, and 60000 amber.
    void StartOnPlanet(double time = TestServices::defaultDate, const std::string& save = "event") {
        date = time;
        Start(save);
        ASSERT_TRUE(PlayUntil(GameEventSystem::IsInitialized));
        planet = GameEventSystem::GetGameEventController(TypeGameEvent::Avian);
        data = GameEventSystem::GetGameEventData(TypeGameEvent::Avian);
        planet->OpenPlanet();
        ASSERT_TRUE(PlayUntil([&] { return planet->IsPlanetShown(); }));
        ClosePopups();
    }

    // Leaves for the space map, and comes back as the player does.
    void Reopen() {
        planet->ClosePlanet();
        Play(3);
        Scene::ScreenRoot().GetInChildren<SpaceMap>()->SelectShownEventPlanet();
        ASSERT_TRUE(
            PlayUntil([&] { return planet->IsPlanetShown() && GuiController::Instance()->IsSpaceMapClosed(); }));
        Play(1);
    }

    static void ClosePopups() {
        PlayUntil([] {
            Popups().CloseAll();
            return Popups().GetAmountActivePopups() == 0;
        });
    }

    // Whatever popups come first are closed; false when the offer's popup does not come.
    template <class Popup>
    static bool AwaitPopup() {
        return PlayUntil(
            [] {
                if (Popups().IsPopupOpened<Popup>())
                    return true;
                Popups().CloseAll();
                return false;
            },
            10);
    }

    void TriggerFirst() { planet->CreateCreature(4); }
    void TriggerSecond() { data->RemoveAmber(1); }

    static double Now() { return TimeController::Instance().GetCurrentTime(); }
    static double TimeLeft(EventOffer offer) {
        return TimeController::Instance().GetTimeLeft(EventOfferPurchasesController::GetTimer(offer));
    }
    static TabButtonSpript& Tab(EventOffer offer) { return EventOfferPurchasesController::Instance()->Tab(offer); }

    // Buys from the open popup, up to the shop's sheet.
    static void GoToCheckout() {
        Popups().GetActivePopup<EventFirstOfferPopup>()->PressYes();
        ASSERT_TRUE(PlayUntil([] { return FindActiveNode("PurchaseSheet"); }));
        Play(0.5);
    }

    Ref<CommonEventController> planet;
    Ref<EventDataWrapper> data;
};

struct Moment {
    const char* name;
    double time;
    EventOffer offer;
    bool opens;
    double secondsOnPlanet = 0; // before the trigger
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

const Moment moments[] = {
    {"FirstAnHourIn", seasonStart + hour, EventOffer::First, true},
    {"FirstJustInTime", seasonEnd - secondOfferTime - hour, EventOffer::First, true},
    // Once its window is over, a trigger brings no offer of a negative length.
    {"FirstTooLate", seasonEnd - secondOfferTime + hour, EventOffer::First, false},
    {"FirstWaitedForTooLong", seasonEnd - secondOfferTime - 60, EventOffer::First, false, 120},
    {"SecondTooEarly", seasonEnd - secondOfferTime - hour, EventOffer::Second, false},
    {"SecondAtOnce", seasonEnd - secondOfferTime + hour, EventOffer::Second, true},
    {"SecondInTheLastHour", seasonEnd - hour, EventOffer::Second, true},
};

class OfferWindows : public EventOffers, public testing::WithParamInterface<Moment> {};

TEST_P(OfferWindows, AnOfferBeginsOnlyInsideItsWindowAndRunsToItsEnd) {
    const auto [name, time, offer, opens, secondsOnPlanet] = GetParam();
    StartOnPlanet(time);
    Play(secondsOnPlanet);
    offer == EventOffer::First ? TriggerFirst() : TriggerSecond();
    const bool opened =
        offer == EventOffer::First ? AwaitPopup<EventFirstOfferPopup>() : AwaitPopup<EventSecondOfferPopup>();
    EXPECT_EQ(opened, opens);
    if (!opens) {
        EXPECT_FALSE(EventOfferPurchasesController::GetTimer(offer));
        return;
    }
    const double windowEnd = offer == EventOffer::First ? seasonEnd - secondOfferTime : seasonEnd;
    Play(2);
    EXPECT_NEAR(TimeLeft(offer), windowEnd - Now(), 1);
    ClosePopups();
    EXPECT_TRUE(Tab(offer).node->IsActive());
    EXPECT_FALSE(Tab(offer == EventOffer::First ? EventOffer::Second : EventOffer::First).node->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Events, OfferWindows, testing::ValuesIn(moments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventOffers, TheFirstOfferIsMadeOnceASeasonAndSurvivesTheLongestSeason) {
    StartOnPlanet(seasonStart + hour);
    TriggerFirst();
    ASSERT_TRUE(AwaitPopup<EventFirstOfferPopup>());
    ClosePopups();
    planet->CreateCreature(5);
    Reopen();
    ClosePopups();
    EXPECT_TRUE(Tab(EventOffer::First).node->IsActive());
    planet->CreateCreature(6);
    EXPECT_FALSE(AwaitPopup<EventFirstOfferPopup>());

    // Seventy per cent of the New Year's 22 days are some 370 hours.
    EventOfferPurchasesController::GetTimer(EventOffer::First)->RestartWithNewDuration(Now(), 370 * hour);
    Popups().OpenPopup<EventFirstOfferPopup>();
    Play(2);
    EXPECT_TRUE(Popups().IsPopupOpened<EventFirstOfferPopup>());
    ClosePopups();
    EXPECT_TRUE(Tab(EventOffer::First).node->IsActive());

    // A longer countdown can only come from a wrong clock. The popup throws its timer away, and the offer ends.
    EventOfferPurchasesController::GetTimer(EventOffer::First)->RestartWithNewDuration(Now(), 500 * hour);
    Popups().OpenPopup<EventFirstOfferPopup>();
    Play(2);
    EXPECT_FALSE(Popups().IsPopupOpened<EventFirstOfferPopup>());
    EXPECT_FALSE(EventOfferPurchasesController::GetTimer(EventOffer::First));
    EXPECT_FALSE(Tab(EventOffer::First).node->IsActive());
}

TEST_F(EventOffers, APaidOfferBringsItsAmberOnceAlsoAfterThePlanetIsLeft) {
    StartOnPlanet(seasonStart + hour);
    Product delivered;
    Services::Purchases().Purchased.Add(TestOwner(), [&](const Product& product) { delivered = product; });
    TriggerFirst();
    ASSERT_TRUE(AwaitPopup<EventFirstOfferPopup>());
    Play(1.5);
    const EventStatisticDataWrapper& statistics = data->GetStatiscticDataWrapper();
    // Amber flows in every second; a second's worth is well below any error.
    const double slack = 5 * data->AmberPerSecond();

    double before = data->Amber();
    GoToCheckout();
    TapIn("PurchaseSheet", "Cancel");
    Play(1);
    EXPECT_NEAR(data->Amber(), before, slack);
    EXPECT_FALSE(statistics.GetEventFirstOfferBuyStatus());
    EXPECT_TRUE(Tab(EventOffer::First).node->IsActive());

    // The player comes back by the tab, and leaves the planet while the shop is still asking.
    TapNode("FirstOfferTab");
    ASSERT_TRUE(PlayUntil([] { return Popups().IsPopupOpened<EventFirstOfferPopup>(); }));
    Play(1.5);
    GoToCheckout();
    planet->ClosePlanet();
    Play(1);
    ASSERT_FALSE(planet->IsPlanetShown());
    before = data->Amber();
    TapIn("PurchaseSheet", "Buy");
    ASSERT_TRUE(PlayUntil([&] { return statistics.GetEventFirstOfferBuyStatus(); }));
    Play(1);
    EXPECT_NEAR(data->Amber() - before, 50'000, slack);
    EXPECT_FALSE(Popups().IsPopupOpened<EventFirstOfferPopup>());
    EXPECT_TRUE(EventOfferPurchasesController::GetTimer(EventOffer::First)->IsDone());

    // Delivered again, as after a crash: the receipt is known.
    before = data->Amber();
    Services::Purchases().Purchased.Raise(Product(delivered));
    Play(1);
    EXPECT_NEAR(data->Amber(), before, slack);

    ClosePopups();
    Scene::ScreenRoot().GetInChildren<SpaceMap>()->SelectShownEventPlanet();
    ASSERT_TRUE(PlayUntil([&] { return planet->IsPlanetShown() && GuiController::Instance()->IsSpaceMapClosed(); }));
    Play(1);
    EXPECT_FALSE(Tab(EventOffer::First).node->IsActive());
    Services::Purchases().Purchased.Remove(Application());
}

// The shop may answer after the season is over, and the planet is still there to spend it on.
TEST_F(EventOffers, AnOfferBoughtInTheSeasonsLastMomentsStillBringsItsAmber) {
    StartOnPlanet(seasonEnd - 60);
    TriggerSecond();
    ASSERT_TRUE(AwaitPopup<EventSecondOfferPopup>());
    Play(1.5);
    Popups().GetActivePopup<EventSecondOfferPopup>()->PressYes();
    ASSERT_TRUE(PlayUntil([] { return FindActiveNode("PurchaseSheet"); }));
    Play(90);
    ASSERT_FALSE(GameEventSystem::HasActiveEvent());

    const double before = data->Amber();
    TapIn("PurchaseSheet", "Buy");
    const EventStatisticDataWrapper& statistics = data->GetStatiscticDataWrapper();
    ASSERT_TRUE(PlayUntil([&] { return statistics.GetEventSecondOfferBuyStatus(); }));
    EXPECT_NEAR(data->Amber() - before, 5'000'000, 5 * data->AmberPerSecond());
}

// A purchase keeps the event and season that sold it, and its amber goes there whatever runs when it arrives. Once that
// season has ended, settled or waiting for its leaderboard, it cannot arrive: the player hears so, and the shop gives
// the money back.
TEST_F(EventOffers, APaidOfferArrivesInTheSeasonThatSoldItOrNotAtAll) {
    StartOnPlanet(seasonStart + hour);
    const Ref<EventDataWrapper> merfolk = GameEventSystem::GetGameEventData(TypeGameEvent::Ocean);
    merfolk->StartNewSeason(SeasonInfo{.Id = 3});
    TriggerFirst();
    ASSERT_TRUE(AwaitPopup<EventFirstOfferPopup>());
    ClosePopups();
    const std::string id = StoreItems::GetByNameKey(Goods::firstEventOffer)->Key();
    const auto deliver = [&](const std::string& receipt, const std::string& note) {
        const double avians = data->Amber();
        const double merfolks = merfolk->Amber();
        Services::Purchases().Purchased.Raise(Product{.id = id, .receipt = receipt, .note = note});
        Play(1);
        PlayerData::Save();
        return std::pair(data->Amber() - avians, merfolk->Amber() - merfolks);
    };
    // Amber flows in every second; a second's worth is well below any offer.
    const double slack = 5 * data->AmberPerSecond();

    // Sold by the merfolk's season, which has ended and awaits its reward while the avians' runs: nothing would spend
    // it.
    const auto [aviansGain, merfolkGain] = deliver("merfolk's", R"({"event": 2, "season": 3})");
    EXPECT_EQ(merfolkGain, 0);
    EXPECT_NEAR(aviansGain, 0, slack);
    EXPECT_FALSE(merfolk->GetStatiscticDataWrapper().GetEventFirstOfferBuyStatus());
    EXPECT_FALSE(data->GetStatiscticDataWrapper().GetEventFirstOfferBuyStatus());
    EXPECT_TRUE(Tab(EventOffer::First).node->IsActive());
    EXPECT_TRUE(Popups().IsPopupOpened<UndeliveredPurchasePopup>());
    ClosePopups();

    // Bought by an older build, which kept no note: the running event's, as it always was.
    EXPECT_NEAR(deliver("older", "").first, 50'000, slack);
    EXPECT_TRUE(data->GetStatiscticDataWrapper().GetEventFirstOfferBuyStatus());
    ClosePopups();

    // Sold by the avians' running season, it arrives there.
    const std::string running =
        R"({"event": 3, "season": )" + std::to_string(data->GetUnrewardedSeason()->IdSeason) + "}";
    EXPECT_NEAR(deliver("avians'", running).first, 50'000, slack);
    EXPECT_FALSE(Popups().IsPopupOpened<UndeliveredPurchasePopup>());
    ClosePopups();

    merfolk->GetSeasonData(3)->Rank = 0;
    const auto [aviansAfter, merfolkAfter] = deliver("settled", R"({"event": 2, "season": 3})");
    EXPECT_EQ(merfolkAfter, 0);
    EXPECT_NEAR(aviansAfter, 0, slack);
    EXPECT_TRUE(Popups().IsPopupOpened<UndeliveredPurchasePopup>());
    EXPECT_FALSE(PlayerData::DataResources().HasReciept("settled"));
    EXPECT_FALSE(PlayerData::DataResources().HasReciept("merfolk's"));
    EXPECT_TRUE(PlayerData::DataResources().HasReciept("avians'"));
}

TEST_F(EventOffers, AmberIsSoldOnlyInTheJoinedSeasonAndNeverForNothing) {
    StartOnPlanet();
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    const auto openStore = [] {
        ClosePopups();
        Popups().OpenPopup<StoreDiamondPopup>()->OpenToEventInapps();
        Play(1.5);
        return FindActiveNode("EventStore") != nullptr;
    };
    ASSERT_TRUE(openStore());
    uint64_t diamonds = wallet.Diamonds();
    double before = data->Amber();
    const double small = 1800 * data->AmberPerSecond();
    TapIn("AmberPack1", "Buy");
    EXPECT_EQ(wallet.Diamonds(), diamonds - 59);
    EXPECT_EQ(data->Amber() - before, small);
    EXPECT_TRUE(Popups().IsPopupOpened<TakeRewardsPopup>());

    // A pack worth nothing, as when the field has emptied, is not sold.
    ASSERT_TRUE(openStore());
    for (const auto& creature : std::vector(data->GetCreatures()))
        data->RemoveCreature(creature);
    data->AmberPerSecond().Calculate();
    diamonds = wallet.Diamonds();
    before = data->Amber();
    TapIn("AmberPack1", "Buy");
    Play(1);
    EXPECT_EQ(wallet.Diamonds(), diamonds);
    EXPECT_EQ(data->Amber(), before);
    EXPECT_FALSE(Popups().IsPopupOpened<TakeRewardsPopup>());

    // A player whose season is an older one has yet to join the running one, which would take the amber away.
    planet->CreateCreature(0);
    data->AmberPerSecond().Calculate();
    EXPECT_TRUE(openStore());
    --data->GetUnrewardedSeason()->IdSeason;
    EXPECT_FALSE(openStore());
}

// Once the season is over, the running event is another one, whose income may be nothing.
TEST_F(EventOffers, AStoreLeftOpenPastTheSeasonsEndSellsTheAmberOfItsOwnEvent) {
    StartOnPlanet(seasonEnd - 20);
    Popups().OpenPopup<StoreDiamondPopup>()->OpenToEventInapps();
    Play(1.5);
    ASSERT_TRUE(FindActiveNode("EventStore"));
    Play(30);
    ASSERT_FALSE(GameEventSystem::HasActiveEvent());
    ASSERT_TRUE(Popups().IsPopupOpened<StoreDiamondPopup>());

    const uint64_t diamonds = PlayerData::DataResources().Diamonds();
    const double before = data->Amber();
    TapIn("AmberPack1", "Buy");
    EXPECT_EQ(PlayerData::DataResources().Diamonds(), diamonds - 59);
    EXPECT_NEAR(data->Amber() - before, 1800 * data->AmberPerSecond(), 2 * data->AmberPerSecond());
}

TEST_F(EventOffers, TheVideoChestFliesTwiceAMinuteAtMostAndGivesOnePrize) {
    StartOnPlanet();
    const Ref<VAChestEventGameObject> chest = planet->node->GetInChildren<VAChestEventGameObject>();
    planet->ShowVAChest();
    EXPECT_TRUE(chest->IsActiveChest());
    Reopen();
    EXPECT_FALSE(chest->IsActiveChest());
    planet->ShowVAChest();
    EXPECT_FALSE(chest->IsActiveChest());
    Play(30);
    planet->ShowVAChest();
    EXPECT_TRUE(chest->IsActiveChest());

    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    std::set<std::string> kinds;
    for (int round = 0; round < 300 && kinds.size() < 3; ++round) {
        const double amber = data->Amber();
        const double diamonds = static_cast<double>(wallet.Diamonds());
        const double safe = static_cast<double>(wallet.DiamondsInSafe());
        const size_t eggs = data->GetEggs().size();
        const double price = VAChestEventPopup::EggPrice(*data);
        const Ref<VAChestEventPopup> popup = Popups().OpenPopup<VAChestEventPopup>();
        popup->SetData(TypeGameEvent::Avian);
        popup->GiveReward();
        popup->GiveReward();

        const double gotAmber = data->Amber() - amber;
        const double gotDiamonds = static_cast<double>(wallet.Diamonds()) - diamonds;
        const size_t gotEggs = data->GetEggs().size() - eggs;
        ASSERT_EQ((gotAmber > 0) + (gotDiamonds > 0) + (gotEggs > 0), 1);
        if (gotAmber > 0) {
            EXPECT_GE(gotAmber, price * 0.9f);
            EXPECT_LE(gotAmber, price * 1.8f);
            kinds.insert("amber");
        } else if (gotDiamonds > 0) {
            EXPECT_GE(gotDiamonds, 1);
            EXPECT_LE(gotDiamonds, 3);
            EXPECT_TRUE(wallet.IsDiamondSafeFull() || static_cast<double>(wallet.DiamondsInSafe()) > safe);
            kinds.insert("diamonds");
        } else {
            EXPECT_EQ(gotEggs, 1u);
            kinds.insert("egg");
        }
        ClosePopups();
        ASSERT_EQ(Popups().GetAmountActivePopups(), 0);
    }
    EXPECT_EQ(kinds.size(), 3u);
}

} // namespace
