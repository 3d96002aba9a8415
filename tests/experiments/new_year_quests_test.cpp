/*
 * Tests the New Year's quests below the interface, through the static NewYearFeaturesHelper and
 * the model it keeps in the experiment data. The path is the same throughout: join a season, mark
 * the quests as seen, generate a quest, track or force its progress, collect it, and after six
 * take the day's present, which moves on to the next day. Both the server's date and the season
 * decide which days are open. Several tests write straight into the model to reach a late state
 * without playing up to it.
 */
#include "engine/core/random.h"
#include "events/field/quest_tracking.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_info.h"
#include "events/seasons/season_manager.h"
#include "experiments/experiments_system.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "support/player_fixture.h"

#include <set>

namespace {

using enum NewYearQuestType;
using Helper = NewYearFeaturesHelper;

constexpr double boxingDay = 1798286400;      // 26 December 2026, 12:00 UTC, the day before the first quest day.
constexpr double secondQuestDay = 1798459200; // 28 December 2026, 12:00 UTC.

class NewYearQuestsTest : public PlayerFixture {
protected:
    static Ref<EventDataWrapper> Data() { return GameEventSystem::GetGameEventData(TypeGameEvent::NewYear2020); }
    static NewYearFeaturesModel& Model() {
        // The live model, looked up on each call. Changes take effect at once, and no reference to
        // it should be kept across a Restart.
        return *ExperimentsSystem::GetExperimentData<NewYearFeaturesModel>("NewYearFeatures");
    }

    // A season of the New Year on a field whose creatures earn, and the quests seen.
    void Join(double date = secondQuestDay) {
        // The date comes before Start, since the player reads it there.
        services.SetDate(date);
        Start();
        Data()->StartNewSeason({.Id = 1});
        // Two creatures give the planet an income. Without one, an amber quest asks for a single
        // amber.
        for (const int id : {2, 3})
            Data()->AddNewCreature(std::make_shared<GameEvents::CreatureItem>(id));
        Helper::SetSeenQuests();
        Helper::GenerateQuest();
    }

    // Needs a quest on hand: GetCurrentQuest is null after a present has been taken, until
    // GenerateQuest is called.
    static NewYearQuestData& Current() { return *Helper::GetCurrentQuest(); }

    static void PassAndCollect() {
        Helper::SetCurrentQuestPassed();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Helper::CollectReward(Current()));
    }
};

TEST_F(NewYearQuestsTest, CountsOnlyOnceSeenAndOnlyTheNewYearsDeeds) {
    services.SetDate(secondQuestDay);
    Start();
    Data()->StartNewSeason({.Id = 1});
    Helper::GenerateQuest();
    ASSERT_EQ(Current().Type, TapCreatures);
    TrackEventQuests(TypeGameEvent::NewYear2020, QuestType::TapCreatures);
    EXPECT_EQ(Current().Progress, 0) << "The quests have not been seen yet.";

    Helper::SetSeenQuests();
    TrackEventQuests(TypeGameEvent::Avian, QuestType::TapCreatures);
    EXPECT_EQ(Current().Progress, 0) << "A tap on another event's planet.";
    // A merge does not count for a tap quest, so only the two taps of the next line show in the
    // progress.
    TrackEventQuests(TypeGameEvent::NewYear2020, QuestType::MergeCreatures);
    TrackEventQuests(TypeGameEvent::NewYear2020, QuestType::TapCreatures, 2);
    EXPECT_EQ(Current().Progress, 2);

    // The amber of the New Year counts, another event's does not.
    PassAndCollect();
    ASSERT_EQ(Current().Type, GainAmber);
    GameEventSystem::GetGameEventData(TypeGameEvent::Avian)->AddAmber(1000);
    EXPECT_EQ(Current().Progress, 0);
    Data()->AddAmber(1.7);
    EXPECT_EQ(Current().Progress, 1) << "Amber counts in whole pieces.";
}

// Out of its season another event is the current one; the New Year's helper still keeps to its own event.
TEST_F(NewYearQuestsTest, KeepsToTheNewYearWhicheverEventIsCurrent) {
    Start();
    ASSERT_NE(GameEventSystem::GetCurrentEvent(), TypeGameEvent::NewYear2020);
    ASSERT_TRUE(Data());
    EXPECT_EQ(Helper::EventData()->GetTypeGameEvent(), TypeGameEvent::NewYear2020);
    EXPECT_FALSE(Helper::IsPlayerJoinedToEvent());
    Data()->StartNewSeason({.Id = 1});
    EXPECT_TRUE(Helper::IsPlayerJoinedToEvent());

    Helper::SetSeenQuests();
    Helper::GenerateQuest();
    PassAndCollect();
    // The reward of the first quest includes amber, which must reach the New Year's data although
    // another event is current.
    EXPECT_GT(Data()->Amber(), 0) << "The quest's amber went elsewhere.";
}

TEST_F(NewYearQuestsTest, AnAmberQuestAsksForOneAmberBeforeThePlanetEarns) {
    services.SetDate(secondQuestDay);
    Start();
    Data()->StartNewSeason({.Id = 1});
    ASSERT_EQ(Data()->AmberPerSecond(), 0);
    Helper::SetSeenQuests();
    Helper::GenerateQuest();
    PassAndCollect();
    ASSERT_EQ(Current().Type, GainAmber);
    // An income of 0 per second would give a goal of 0, done from the start; the goal is therefore
    // at least 1.
    EXPECT_EQ(Current().N, 1);
    EXPECT_FALSE(Current().IsDone());
    EXPECT_FALSE(Helper::CollectReward(Current()));
    Data()->AddAmber(1);
    EXPECT_TRUE(Current().IsDue());
}

TEST_F(NewYearQuestsTest, TheFirstPackRunsInOrderAndACollectedQuestIsRefused) {
    Join();
    const std::array expected = {TapCreatures, GainAmber, BuyEgg, GetX2Tap, GetCreature, GetX4ClickBonus};
    for (size_t quest = 0; quest < expected.size(); ++quest) {
        // Keeps hold of this quest after the helper has moved on to the next, so that collecting
        // it again can be tried.
        const auto onHand = Helper::GetCurrentQuest();
        ASSERT_EQ(onHand->Type, expected[quest]) << quest;
        EXPECT_GE(onHand->Level, 0);
        EXPECT_LT(onHand->Level, questLevels);
        EXPECT_FALSE(Helper::CollectReward(*onHand)) << "It is not done.";
        PassAndCollect();
        EXPECT_FALSE(Helper::CollectReward(*onHand)) << "A collected quest pays twice.";
        if (quest == 0) {
            EXPECT_EQ(Current().Progress, 0) << "The amber of the reward counts for the amber quest.";
        }
    }
    EXPECT_EQ(PlayerData::DataStatistic().PlayerStatisticData().NewYearEventQuestsCompleted, 6);
    EXPECT_TRUE(Helper::CanGetFreeLootbox());
    EXPECT_EQ(Helper::GetPackProgress(), 6);
    const auto last = Helper::GetCurrentQuest();
    EXPECT_EQ(last->Type, GetX4ClickBonus) << "While the present waits, the pack's last stays on show.";
    // Clears the mark that would refuse the quest anyway, so the refusal can only come from the
    // waiting present.
    last->CollectedReward = false;
    EXPECT_FALSE(Helper::CollectReward(*last)) << "Nothing is paid while the present waits.";
    Helper::TrackProgress(GetX4ClickBonus);
    EXPECT_EQ(Model().CurrentPack.size(), 6u) << "No quest is made while the present waits.";

    // The first day's present is a skin, which the finished day brings by itself.
    EXPECT_EQ(Helper::GetCreatureSkinIndex(1), 0);
    EXPECT_TRUE(Helper::TakeLootbox());
    EXPECT_FALSE(Helper::TakeLootbox()) << "A second present from the same day.";
    EXPECT_EQ(Helper::GetCurrentDayIndex(), 1);
    EXPECT_EQ(Helper::GetCreatureSkinIndex(1), 1);
    EXPECT_FALSE(Helper::CanGetFreeLootbox());
    EXPECT_EQ(Helper::GetCurrentQuest(), nullptr);

    PlayerData::Save();
    // The finished day and the completed first pack must come back from the save.
    Restart();
    EXPECT_EQ(Helper::GetCurrentDayIndex(), 1);
    Helper::GenerateQuest();
    EXPECT_EQ(Helper::GetPackProgress(), 0);
    EXPECT_TRUE(Model().CompletedFirstQuestsPacks);
}

TEST_F(NewYearQuestsTest, EachDaysPresentIsGrantedOnce) {
    Join();
    // A fixed seed makes the packs after the first, which are drawn at random, the same on each
    // run.
    Random() = RandomGenerator(3);
    const double currency = Helper::SpecialCurrencyCount();
    for (int day = 0; day < 5; ++day) {
        for (int quest = 0; quest < questsPerPack; ++quest) {
            Helper::GenerateQuest();
            // The date allows only the first two days, yet five are finished: forcing a quest done
            // passes over the date, which holds back tracked progress only.
            PassAndCollect();
        }
        ASSERT_TRUE(Helper::TakeLootbox()) << day;
        // Index 1 is the second day, whose present is a booster.
        if (day == 1) {
            EXPECT_TRUE(Helper::IsBoosterActive(NewYearBoosterType::MagicSnow));
        }
    }
    EXPECT_EQ(Helper::SpecialCurrencyCount(), currency + 50) << "Day 5 gives fifty snowflakes.";
    EXPECT_EQ(Helper::GetLocationSkinIndex(), 1) << "Day 4 dresses the rink.";
}

TEST_F(NewYearQuestsTest, AQuestWaitsForItsDaysDate) {
    Join(boxingDay);
    EXPECT_FALSE(Helper::IsDayAvailable(0)) << "The first day is tomorrow.";
    Helper::TrackProgress(TapCreatures, 5);
    EXPECT_EQ(Current().Progress, 0) << "A day whose date has not come counts nothing.";

    ITimeController& clock = TimeController::Instance();
    // A day opens at the very second of its start, while the next one stays closed.
    clock.HardSetSyncTime(Helper::GetDayStart(0));
    EXPECT_TRUE(Helper::IsDayAvailable(0));
    EXPECT_FALSE(Helper::IsDayAvailable(1));
    Helper::TrackProgress(TapCreatures, 5);
    EXPECT_EQ(Current().Progress, 5);
    clock.HardSetSyncTime(Helper::GetDayStart(11));
    EXPECT_TRUE(Helper::IsDayAvailable(11));
    // The indices run from 0 to 11, so 12 is no day, whatever the date.
    EXPECT_FALSE(Helper::IsDayAvailable(12));

    // After the last day there is nothing left to play.
    Model().CurrentDayIndex = NewYearFeaturesModel::dayCount;
    Model().CurrentPack.clear();
    Helper::GenerateQuest();
    EXPECT_EQ(Helper::GetCurrentQuest(), nullptr);
    // With no quest on hand, tracking must simply do nothing.
    Helper::TrackProgress(TapCreatures);
}

TEST_F(NewYearQuestsTest, ANewWinterBeginsTheDaysAfreshAndKeepsWhatTheLastOneEarned) {
    // 29 December 2027, 12:00 UTC: the third quest day of the next winter.
    Join(1830081600);
    // Last winter's season: four days finished, and the fifth day's present of 50 snowflakes never opened.
    Model().CurrentDayIndex = 4;
    Model().CurrentQuestIndex = 6;
    Model().CanGetFreeLootbox = true;
    // Last winter's gift was paid. The new season has to clear this mark, or the late-join gift
    // below would be withheld.
    Model().CompensationHasAdded = true;
    const double before = Helper::SpecialCurrencyCount();

    const SeasonInfo* const season = GameEventSystem::GetSeasonManager(TypeGameEvent::NewYear2020)->GetActualSeason();
    // The season must have a higher id than the one that Join began with, 1, because only a later
    // season resets the days.
    ASSERT_TRUE(season && season->Id > 1 && season->IsInProgress());
    Data()->StartNewSeason(*season);
    EXPECT_EQ(Helper::SpecialCurrencyCount(), before + 50) << "The old present is given";
    EXPECT_EQ(Helper::GetCurrentDayIndex(), 0);
    EXPECT_FALSE(Helper::CanGetFreeLootbox());
    EXPECT_EQ(Helper::GetPackProgress(), 0);
    EXPECT_EQ(Helper::GetLocationSkinIndex(), 1) << "The fourth day's festive location stays";
    EXPECT_EQ(Helper::GetCreatureSkinIndex(8), 0);
    // On 29 December the days of the 27th, 28th and 29th have begun, so indices 0 to 2 are open.
    for (int day = 0; day < 4; ++day)
        EXPECT_EQ(Helper::IsDayAvailable(day), day < 3) << "day " << day;

    // The late-join gift of this winter, for three days begun, once.
    Helper::CalculateSpecialCurrencyCompensation();
    Helper::CalculateSpecialCurrencyCompensation();
    // 50 from the old present and 75 for the three days begun. The second call adds nothing.
    EXPECT_EQ(Helper::SpecialCurrencyCount(), before + 50 + 75);

    // A season of an earlier winter, as on a clock weeks behind, begins nothing anew.
    Model().CurrentDayIndex = 2;
    Data()->StartNewSeason({.Id = 0});
    EXPECT_EQ(Helper::GetCurrentDayIndex(), 2);
    EXPECT_TRUE(Model().CompensationHasAdded);
}

struct Winter {
    const char* name;
    double now;
    double firstDay;
    int openDays;
    double gift;
};

// GoogleTest finds this by its name and prints the winter's name for a failing case instead of its
// raw bytes.
void PrintTo(const Winter& winter, std::ostream* out) {
    *out << winter.name;
}

// The open days count each day begun: 30 hours after the first day's start make 2, ten and a half
// days make 11. The gift is not a flat rate per day: 2 days bring 50, but 11 bring 265 and not
// 275.
const Winter winters[] = {
    // 28 December 2026, 06:00 UTC: the second day of that winter, thirty hours in.
    {"OnTheSecondDay", 1798437600, 1798329600, 2, 50},
    // 6 January 2028, 12:00 UTC: ten and a half days into the next winter.
    {"AWinterLater", 1830772800, 1829865600, 11, 265},
};

class NewYearCalendar : public NewYearQuestsTest, public testing::WithParamInterface<Winter> {};

TEST_P(NewYearCalendar, IsThatOfTheWinterWhoseSeasonRuns) {
    const auto [name, now, firstDay, openDays, gift] = GetParam();
    services.SetDate(now);
    Start();
    ASSERT_TRUE(GameEventSystem::IsGameEventInProgress(TypeGameEvent::NewYear2020));
    // What the save holds of the winter before.
    constexpr double year = 365 * 86400;
    // These dates lie a year back, so if they were still used, all twelve days would be open in
    // both cases.
    for (int day = 0; day < NewYearFeaturesModel::dayCount; ++day)
        Model().DaysDatetime[day] = firstDay - year + day * 86400;

    for (int day = 0; day < NewYearFeaturesModel::dayCount; ++day)
        EXPECT_EQ(Helper::IsDayAvailable(day), day < openDays) << "day " << day;
    EXPECT_EQ(Model().DaysDatetime.front(), firstDay);
    // Eleven days after 27 December. The stored dates have been replaced by those of the running
    // season.
    EXPECT_EQ(Model().DaysDatetime.back(), firstDay + 11 * 86400) << "The last day is 7 January.";
    const double before = Helper::SpecialCurrencyCount();
    Helper::CalculateSpecialCurrencyCompensation();
    EXPECT_EQ(Helper::SpecialCurrencyCount(), before + gift);
}

// The names become part of the test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(NewYear, NewYearCalendar, testing::ValuesIn(winters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewYearQuestsTest, RandomQuestsKeepTheirRules) {
    Join();
    Random() = RandomGenerator(11);
    // Passes over the fixed order of the first pack, so that the very first quest is drawn at
    // random.
    Model().CompletedFirstQuestsPacks = true;
    std::set<NewYearQuestType> seen;
    for (int collected = 0; collected < 240; ++collected) {
        Helper::GenerateQuest();
        const NewYearQuestData& quest = Current();
        seen.insert(quest.Type);
        EXPECT_GE(quest.N, 1);
        // Covers the first six draws, with 0 to 5 quests collected before them.
        if (collected <= 5) {
            EXPECT_NE(quest.Type, CollectAmberMoneyBox) << "Only once the player has stayed a while.";
        }
        PassAndCollect();
        if (Helper::CanGetFreeLootbox()) {
            // Ends the pack by hand instead of taking the present, so the day does not move on.
            // With TakeLootbox the twelve days would be over after 72 quests, well before the 240
            // played here.
            Helper::SetCanGetFreeLootbox(false);
            Model().CurrentPack.clear();
            Model().CurrentQuestIndex = 0;
        }
    }
    EXPECT_EQ(seen.size(), 12u) << "The snowflakes at home are a quest too.";
}

} // namespace
