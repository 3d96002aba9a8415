/*
 * Plays the avians' event planet in a running game: income, taps, merges, eggs, popups and the
 * passage from one season to the next. The fixture loads a save and keeps two views of the same
 * event, the controller that acts and the data wrapper that records. Tests act through the
 * controller or a popup, let frames pass where something needs time, and compare the wrapper with
 * the field. Exact amber comparisons are made with no frame played in between, because income
 * flows in while time runs. The last test uses the plain game fixture, since it needs another date
 * and another save.
 */
#include "engine/core/names.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "events/core/game_event_db.h"
#include "events/economy/event_balance.h"
#include "events/field/creature.h"
#include "events/field/egg.h"
#include "events/field/event_pool.h"
#include "events/field/x4_click_bonus.h"
#include "events/game_event_system.h"
#include "events/hud/buy_egg_button.h"
#include "events/hud/x4_click_popup.h"
#include "events/offers/va_chest_event_popup.h"
#include "events/planet/common_event_controller.h"
#include "events/popups/event_facts.h"
#include "events/popups/event_new_creature_popup.h"
#include "events/popups/event_notices.h"
#include "events/popups/event_start_collected_popup.h"
#include "events/rewards/end_season_popup.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_manager.h"
#include "experiments/experiments_system.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "field/creatures/tap_drag_logic.h"
#include "player_data/clock/synchronized_time.h"
#include "player_data/player_data.h"
#include "store/creature_store/no_room_popup.h"
#include "support/game_fixture.h"
#include "support/touch.h"
#include "ui/dialogs/no_internet_popup.h"
#include "ui/dialogs/quit_popup.h"
#include "ui/popups/popup_system.h"

#include <functional>
#include <regex>
#include <set>

namespace {

// The save has creatures 0, 2 and 3 and one egg in the avians' running season.
class OnEventPlanet : public GameFixture {
protected:
    // The planet is still closed when a test begins, so tests of the closed planet start from here
    // and the others call Open. The controllers can be asked for only once the event system is
    // initialized.
    void SetUp() override {
        Start("event");
        ASSERT_TRUE(PlayUntil(GameEventSystem::IsInitialized));
        planet = GameEventSystem::GetGameEventController(TypeGameEvent::Avian);
        data = GameEventSystem::GetGameEventData(TypeGameEvent::Avian);
    }

    // Popups that greet the player are closed as well, because an open one holds back the amber
    // box and would mix with the popups under test.
    void Open() {
        planet->OpenPlanet();
        ASSERT_TRUE(PlayUntil([&] { return planet->IsPlanetShown(); }));
        ClosePopups();
    }

    static void ClosePopups() {
        // Closing is repeated until the count is zero, since a popup that closes may make way for
        // the next one.
        PlayUntil([] {
            PopupSystem::Instance().CloseAll();
            return PopupSystem::Instance().GetAmountActivePopups() == 0;
        });
    }

    // The creature is moved after it is made, so the distances that decide a merge come from the
    // test and not from where the planet puts it.
    Ref<Creature> Put(int id, Vec2 position) {
        const Ref<Creature> creature = planet->CreateCreature(id);
        creature->node->SetPosition(position);
        return creature;
    }

    // What the tap pays.
    double Tap(const Creature& creature) {
        // The click is raised directly, without a touch, and no frame passes between the two
        // readings. The difference is therefore the tap's pay alone, with no income in it.
        const double before = data->Amber();
        creature.node->Get<TapDragLogic>()->ClickEvent.Raise();
        return data->Amber() - before;
    }

    // Counts what stands on the field, to be compared with the creatures kept in the data.
    size_t CreaturesOnField() const { return planet->node->GetInChildren<EventPool>()->GetAllCreatures().size(); }

    Ref<CommonEventController> planet;
    Ref<EventDataWrapper> data;
};

TEST_F(OnEventPlanet, PaysItsIncomeWhileClosedAndOnlyARunningEventOpens) {
    const double before = data->Amber();
    Play(10.5);
    // Creatures 0, 2 and 3 earn 1, 7 and 15 a second, so ten seconds bring 230. The tolerance is
    // one second's pay, for a payment that falls just inside or outside the time played.
    EXPECT_NEAR(data->Amber() - before, 10 * (1 + 7 + 15), 23);

    // The merfolk's event is not running: asking for its planet must open nothing and must not
    // create progress for it.
    GameEventSystem::GetGameEventController(TypeGameEvent::Ocean)->OpenPlanet();
    Play(5);
    EXPECT_FALSE(GameEventSystem::AnyEventsControllerIsActive());
    EXPECT_FALSE(GameEventSystem::GetGameEventData(TypeGameEvent::Ocean)->HasAnyData());
}

TEST_F(OnEventPlanet, FifteenQuickTapsDoubleTheNextFiveAndTheBonusDoesNotStack) {
    Open();
    const Ref<Creature> creature = planet->GetMaxActiveCreature();
    // Creature 3 is the highest in the save, so it is the one that GetMaxActiveCreature returns.
    const double single = GameEvents::Balance::GetAmbersForClick(3);
    // The taps go in rounds of twenty, fifteen single and five double. Taps 16 to 20 pay double,
    // 21 to 35 single, and tap 36 opens the next double stretch.
    for (int tap = 1; tap <= 36; ++tap)
        EXPECT_EQ(Tap(*creature), (tap - 1) % 20 >= 15 ? 2 * single : single) << "tap " << tap;

    // Tap 36 has left the double pay running. The stronger bonus replaces it, so a tap pays four
    // times the single amount and not eight.
    X4ClickBonus::Start();
    EXPECT_EQ(Tap(*creature), 4 * single);
    // Long enough for both bonuses to run out.
    Play(92);
    EXPECT_EQ(Tap(*creature), single);
}

TEST_F(OnEventPlanet, TheX4CountdownReadsHoursMinutesAndSecondsAndBlinksWithTwoBlanks) {
    Open();
    X4ClickBonus::Start();
    PlayFrames();
    // The label is looked up inside the timer of the X4 button, since other nodes may bear the
    // same plain name.
    const Ref<Text> label =
        FindActiveNode("Label", FindActiveNode("Timer", FindActiveNode("X4Click").Get()).Get())->Get<Text>();
    std::set<std::string> dividers;
    // The text is read on each of 120 frames, to catch both states of the blinking divider while
    // the minute still reads 01.
    for (int frame = 0; frame < 120; ++frame) {
        std::smatch parts;
        // The match results point into this string, so it needs a name, and they are read before
        // the next frame can rewrite the label.
        const std::string& shown = label->GetText();
        ASSERT_TRUE(std::regex_match(shown, parts, std::regex("00(:|  )01(:|  )[0-5][0-9]"))) << shown;
        // The two dividers have to blink together; a colon beside a blank would pass the pattern
        // but fail here.
        EXPECT_EQ(parts[1], parts[2]) << shown;
        dividers.insert(parts[1]);
        PlayFrames();
    }
    EXPECT_EQ(dividers, (std::set<std::string>{":", "  "}));
}

TEST_F(OnEventPlanet, MergesWithTheNearestEqualInReach) {
    Open();
    const Ref<Creature> tapped = Put(1, {-1, -2});
    // This one is 2.5 units from the tapped creature, which is out of reach.
    const Ref<Creature> far = Put(1, {1.5f, -2});
    Tap(*tapped);
    EXPECT_FALSE(far->IsMergingCreature());

    // Now the far one is 1.5 units away and in reach, but the new one is only 1 unit away and has
    // to be preferred.
    far->node->SetPosition(Vec2(0.5f, -2));
    const Ref<Creature> near = Put(1, {-1, -1});
    // Read after the creatures are placed, so points for creature 1's first appearance are left
    // out. Creature 2 was in the save already, which leaves the 15 points of the merge itself.
    const double score = data->GetScoreInfo();
    Tap(*tapped);
    EXPECT_TRUE(near->IsMergingCreature());
    EXPECT_FALSE(far->IsMergingCreature());
    // The merge takes a moment. Afterwards one creature 1 remains, the far one, and the new
    // creature 2 joins the one from the save.
    Play(0.6);
    EXPECT_EQ(data->GetCountCreatures(1), 1);
    EXPECT_EQ(data->GetCountCreatures(2), 2);
    EXPECT_EQ(data->GetScoreInfo() - score, 15);
    EXPECT_EQ(CreaturesOnField(), data->GetCreatures().size());
}

TEST_F(OnEventPlanet, AFullFieldSellsNoEggButTakesAGiftEvenWhileClosed) {
    // Creatures and eggs share the field's places. Filling up to 15 gives 14 creatures and the egg
    // of the save, all made before the planet is shown, and they have to appear when it opens.
    while (data->GetAmountGameItems() < 15)
        planet->CreateCreature(0);
    Open();
    EXPECT_EQ(CreaturesOnField(), 14);

    const Ref<BuyEggButton> button = planet->node->GetInChildren<BuyEggButton>();
    // One price is taken off, that of the next egg by number. The first purchase fills place 16;
    // the second finds no room, must cost nothing and brings the popup.
    const double left = data->Amber() - GameEvents::Balance::GetPriceForEgg(13);
    button->TryBuyEgg();
    button->TryBuyEgg();
    EXPECT_EQ(data->Amber(), left);
    EXPECT_EQ(data->GetAmountGameItems(), 16);
    EXPECT_TRUE(PopupSystem::Instance().IsPopupOpened<NoRoomPopup>());
    // A gift is not turned away by a full field, so the count goes past 16.
    planet->CreateCreature(0);
    EXPECT_EQ(data->GetAmountGameItems(), 17);
}

TEST_F(OnEventPlanet, EggsAreLaidApartWhileThereIsRoom) {
    Open();
    // Three creatures are on the field, so 13 items mean ten eggs: the one from the save and nine
    // bought.
    while (data->GetAmountGameItems() < 13)
        planet->BuyEgg(0);
    const auto& eggs = data->GetEggs();
    ASSERT_EQ(eggs.size(), 10);
    for (size_t first = 0; first < eggs.size(); ++first) {
        for (size_t second = first + 1; second < eggs.size(); ++second) {
            const Vec3 apart = Vec3(eggs[first]->Position) - Vec3(eggs[second]->Position);
            // Two eggs may be close along one axis if they are far enough apart along the other.
            // The 45 pairs are each checked once.
            EXPECT_TRUE(std::abs(apart.x) >= 0.9f || std::abs(apart.y) >= 1) << "eggs " << first << " and " << second;
        }
    }
}

TEST_F(OnEventPlanet, ANewCreatureBringsAGiftAndTheLastEndsTheRun) {
    Open();
    double before = data->Amber();
    planet->CreateCreature(4);
    // The gift is 900 seconds of income. The rate is read after creature 4 has arrived, so its own
    // earnings are part of the gift.
    EXPECT_EQ(data->Amber() - before, 900 * data->AmberPerSecond());
    // Creatures 5 and 6 are opened before the next reading, which keeps their gifts out of it.
    planet->CreateCreature(5);
    planet->CreateCreature(6);
    before = data->Amber();
    // Creature 7 is the top of this chain of eight. It brings no gift, and the button for eggs
    // gives way to the one for rebuilding.
    planet->CreateCreature(7);
    EXPECT_EQ(data->Amber(), before);
    EXPECT_FALSE(planet->node->Find("BuyEgg")->IsActive());
    EXPECT_TRUE(planet->node->Find("Rebuild")->IsActive());

    // Rebuilding closes the planet, empties the field and brings the egg button back for the next
    // run.
    planet->RebuildPlanet();
    Play(1);
    EXPECT_FALSE(planet->IsPlanetShown());
    EXPECT_TRUE(planet->node->Find("BuyEgg")->IsActive());
    EXPECT_TRUE(data->GetCreatures().empty());
}

// The avians' amber is a feather: no picture of the planet or of its popups may fall back on the plain drop, nor show
// another event's money.
TEST_F(OnEventPlanet, ThePlanetAndItsPopupsShowTheSeasonsOwnAmber) {
    Open();
    PopupController& popups = PopupSystem::Instance();
    // Each entry opens its screen and returns the node to search. The functions run one at a time
    // in the loop below, so a popup is opened only after the one before it has been closed.
    const std::pair<const char*, std::function<Ref<Node>()>> screens[] = {
        {"hud", [] { return FindActiveNode("EventHud"); }},
        {"start again",
         [&] {
             const auto popup = popups.OpenPopup<EventResetPlanetPopup>();
             popup->SetData(TypeGameEvent::Avian);
             return popup->node;
         }},
        {"amber while away",
         [&] {
             const auto popup = popups.OpenPopup<EventStartCollectedPopup>();
             popup->SetData(data);
             return popup->node;
         }},
        {"video chest",
         [&] {
             const auto popup = popups.OpenPopup<VAChestEventPopup>();
             popup->SetData(TypeGameEvent::Avian);
             return popup->node;
         }},
        {"x4 taps", [&] { return popups.OpenPopup<X4ClickPopup>()->node; }},
        {"new creature",
         [&] {
             // Creature 4 is new to this save, so its popup opens by itself. If it does not, the
             // empty reference fails the check in the loop instead of being followed here.
             planet->CreateCreature(4);
             const auto popup = popups.GetActivePopup<EventNewCreaturePopup>();
             return popup ? Ref<Node>(popup->node) : Ref<Node>();
         }},
        {"store",
         [&] {
             planet->OpenAmberStore();
             PlayUntil([] { return FindActiveNode("EventStore"); }, 3);
             return FindActiveNode("EventStore");
         }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        const Ref<Node> shown = open();
        Play(1);
        ASSERT_TRUE(shown);
        int pictures = 0;
        for (const Ref<Image>& image : shown->GetAllInChildren<Image>()) {
            const std::string& sprite = image->GetSprite().Name();
            // Hidden pictures do not count, nor do those outside the events' folder, which do not
            // belong to one event.
            if (!image->node->IsActiveInTree() || !sprite.starts_with("events/"))
                continue;
            ++pictures;
            EXPECT_TRUE(sprite.starts_with("events/avians/")) << image->node->Name() << " shows " << sprite;
        }
        // Without this, a screen that shows no event picture would pass with nothing checked.
        EXPECT_GT(pictures, 0);
        ClosePopups();
    }
}

TEST_F(OnEventPlanet, TheAmberBoxWaitsForPopupsAndPaysOnceEvenDuringAVideo) {
    Open();
    data->ClearAmberBox();
    data->AddTimeOfWorkingAmberBox(59);
    // With a popup open, the box keeps its 59 seconds. It then pays when the last popup closes,
    // with no second call.
    PopupSystem::Instance().OpenPopup<QuitPopup>();
    planet->OpenAmberBox();
    EXPECT_EQ(data->GetTimeOfWorkingAmberBox(), 59);
    double before = data->Amber();
    ClosePopups();
    EXPECT_EQ(data->GetTimeOfWorkingAmberBox(), 0);
    // Frames pass while the popups close, so ordinary income may come on top; hence at least, not
    // exactly.
    EXPECT_GE(data->Amber() - before, 59 * data->AmberPerSecond());

    data->AddTimeOfWorkingAmberBox(1000);
    // With a reward video showing, the box has to pay at once. The second call finds it empty, and
    // since no frame passes the sum is exact.
    PlayerData::IsRewardShowing = true;
    before = data->Amber();
    planet->OpenAmberBox();
    planet->OpenAmberBox();
    EXPECT_EQ(data->Amber() - before, 1000 * data->AmberPerSecond());
}

TEST_F(OnEventPlanet, AnOlderSeasonIsSettledBeforeTheNewOneIsJoined) {
    const auto older = data->GetUnrewardedSeason();
    // Takes the running season's number and then lowers the saved one, so the save now belongs to
    // the season before and still awaits its reward.
    const int running = older->IdSeason--;
    planet->OpenPlanet();
    PopupController& popups = PopupSystem::Instance();
    ASSERT_TRUE(PlayUntil([&] { return popups.IsPopupOpened<EndSeasonPopup>(); }));
    Play(2);
    // The result comes before the planet: nothing is shown until it is closed and the invitation
    // to the new season accepted.
    EXPECT_FALSE(planet->IsPlanetShown());
    popups.GetActivePopup<EndSeasonPopup>()->Close();
    ASSERT_TRUE(PlayUntil([&] { return popups.IsPopupOpened<EventFirstOpenEventPlanetPopup>(); }));
    Play(1);
    popups.GetActivePopup<EventFirstOpenEventPlanetPopup>()->PressYes();
    ASSERT_TRUE(PlayUntil([&] { return planet->IsPlanetShown(); }));

    // The reference taken at the start still leads to the settled season, whose score is kept,
    // while the wrapper now speaks of the new one.
    EXPECT_EQ(older->Score, 2400);
    EXPECT_EQ(data->GetUnrewardedSeason()->IdSeason, running);
    EXPECT_EQ(data->GetScoreInfo(), 0);
    EXPECT_EQ(CreaturesOnField(), 0);
}

TEST_F(OnEventPlanet, NoSeasonIsSettledFromThePlanetBeforeTheServerHasToldTheTime) {
    const auto older = data->GetUnrewardedSeason();
    --older->IdSeason;
    // The web gives no answer at all here. Going to the background and back makes the game ask for
    // the time again, which leaves it unsynchronized.
    Services::SetMode(Service::Web, ServiceMode::Silent);
    Engine::EnterBackground();
    Engine::LeaveBackground(0);
    Play(1);
    ASSERT_FALSE(SynchronizedTime::IsTimeSynced());
    planet->OpenPlanet();
    PopupController& popups = PopupSystem::Instance();
    EXPECT_TRUE(PlayUntil([&] { return popups.IsPopupOpened<NoInternetPopup>(); }, 3));
    EXPECT_FALSE(popups.IsPopupOpened<EndSeasonPopup>());
    // The old season must be untouched: a rank or a cleared score here would mean it was settled
    // by a time the server had not confirmed.
    EXPECT_EQ(older->Rank, SeasonData::unrewarded);
    EXPECT_EQ(data->GetScoreInfo(), 2400);
}

TEST_F(OnEventPlanet, ASeasonsResultOverThePlanetLeavesItsPicturesAndIsReadWithoutTheWeb) {
    Open();
    // Held to compare after the popup has closed. The popup shows an event's pictures too, and
    // must not unload or replace the table that the open planet is using.
    const auto shown = EventAssetsDB::Current();
    // The web fails from here on, so the message and the score have to come from the data handed
    // to the popup.
    Services::SetMode(Service::Web, ServiceMode::Fail);
    const Ref<EndSeasonPopup> result = PopupSystem::Instance().OpenPopup<EndSeasonPopup>();
    result->SetData({.DiamondsReward = 10, .PlayerRank = 4, .Score = 2400}, data);
    Play(3);
    EXPECT_NE(result->node->Find("Message")->Get<Text>()->GetText(), "");
    // Points are written with the language's thousands mark, as the leaderboard writes them.
    EXPECT_NE(result->node->Find("Score")->Get<Text>()->GetText().find("2,400"), std::string::npos);
    ClosePopups();

    EXPECT_EQ(EventAssetsDB::Current(), shown);
    EXPECT_TRUE(planet->IsPlanetShown());
    // Making a creature needs the planet's pictures, so this shows that the table is still usable
    // as well as present.
    EXPECT_TRUE(planet->CreateCreature(1));
}

TEST_F(OnEventPlanet, ThePlanetToWinTellsItsPointsWithTheThousandsMark) {
    const Ref<EventPlanetAnouncementPopup> notice = PopupSystem::Instance().OpenPopup<EventPlanetAnouncementPopup>();
    // The reward planet's id comes from the event's own facts, so the test does not depend on its
    // number.
    notice->SetData(EventFacts(TypeGameEvent::Avian).RewardPlanet().Id, TypeGameEvent::Avian);
    EXPECT_NE(notice->node->Find("Message")->Get<Text>()->GetText().find("10,000 points"), std::string::npos);
}

TEST_F(OnEventPlanet, EachEventReportsTwentyTwoPropertiesOfItsOwn) {
    AnalyticsProperties properties;
    GameEventSystem::AddGameEventParamentrsToAmplitude(properties);
    // Events without progress report their 22 properties too. A prefix shared by two events would
    // make names collide and lower the total.
    EXPECT_EQ(properties.size(), 22 * EnumValues<TypeGameEvent>().size());
    const auto progress = [&](TypeGameEvent type) {
        return std::get<int64_t>(properties[GameEventDB::GetGameEvent(type)->GetAnalyticPrefix() + "_event_progress"]);
    };
    // The highest creature in the save is 3, and the avians report 4. The merfolk's event has no
    // progress and reports -1, which sets it apart from one just begun.
    EXPECT_EQ(progress(TypeGameEvent::Avian), 4);
    EXPECT_EQ(progress(TypeGameEvent::Ocean), -1);
}

// Christmas, with the winter scenery won before the planet was first opened in this run.
TEST_F(GameFixture, TheNewYearSceneryWaitsForThePlanetsPictures) {
    // The date has to be set before Start, which begins the game at that time.
    date = 1798286400;
    Start("late");
    ASSERT_TRUE(PlayUntil(GameEventSystem::IsInitialized));
    const auto planet = GameEventSystem::GetGameEventController(TypeGameEvent::NewYear2020);
    // The season is joined directly in the data, so that opening the planet is not held up by the
    // invitation to a new season.
    GameEventSystem::GetGameEventData(TypeGameEvent::NewYear2020)
        ->StartNewSeason(*GameEventSystem::GetSeasonManager(TypeGameEvent::NewYear2020)->GetActualSeason());
    using Skin = NewYearFeaturesHelper::TypeSkin;
    // The day is set one past the day that unlocks location skin 1, and the check that follows
    // makes sure the skin is really the one in use.
    ExperimentsSystem::GetExperimentData<NewYearFeaturesModel>("NewYearFeatures")->CurrentDayIndex =
        NewYearFeaturesHelper::GetUnlockSkinDay(Skin::Location, 1) + 1;
    ASSERT_EQ(NewYearFeaturesHelper::GetLocationSkinIndex(), 1);

    // Snowflakes earned away from the planet move the quests on.
    NewYearFeaturesHelper::OnQuestProgressChanged.Raise();
    // The quest event above was raised with the planet closed and its pictures not loaded. The
    // planet must take up the scenery on opening and show background 1 instead of the plain one.
    planet->OpenPlanet();
    ASSERT_TRUE(PlayUntil([&] { return planet->IsPlanetShown(); }));
    EXPECT_EQ(planet->node->Find("EventScenery")->Find("Shown")->Get<Image>()->GetSprite(),
              EventAssetsDB::Current()->Backgrounds.at(1));
}

} // namespace
