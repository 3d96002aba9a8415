/*
 * Checks the rules of the event's quests with no window open: counting progress, paying, moving
 * through a pack and drawing at random. The fixture's tests join a season, mark the quests as seen
 * and then track, pass and collect through QuestsHelper, where each collection puts another quest
 * on hand. The first pack is a fixed row of six; its free chest has to be taken before the next
 * pack begins. The last test checks the figures that a single quest shows, without a run.
 */
#include "engine/core/random.h"
#include "events/game_event_system.h"
#include "events/quests/quests_helper.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_info.h"
#include "experiments/experiments_system.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "support/player_fixture.h"
#include "support/test_owner.h"

#include <optional>
#include <set>

namespace {

using enum QuestType;

class EventQuests : public PlayerFixture {
protected:
    static Ref<EventDataWrapper> Data() { return GameEventSystem::GetCurrentGameEventData(); }
    // This is the live model, not a copy, so a test can set its flags to skip ahead.
    static QuestsModel& Model() {
        return *ExperimentsSystem::GetExperimentData<QuestsModel>(Experiment::HalloweenQuests);
    }

    // A season on a field whose creatures earn amber.
    static void Join(int season = 4) {
        // The season comes first and the creatures after it, so the first quest is made while
        // there is no income. That is what fixes its reward at 100.
        Data()->StartNewSeason({.Id = season});
        for (const int id : {2, 3})
            Data()->AddNewCreature(std::make_shared<GameEvents::CreatureItem>(id));
    }

    // Ask again after each collection: a reference taken earlier still means the old quest.
    static QuestData& Current() { return *QuestsHelper::GetCurrentQuest(); }

    static void PassAndCollect() {
        // Passing comes first, since an unfinished quest pays nothing. A failed ASSERT leaves only
        // this helper, and the test goes on.
        QuestsHelper::SetCurrentQuestPassed();
        ASSERT_TRUE(QuestsHelper::CollectReward(Current()));
    }
};

TEST_F(EventQuests, NothingCountsBeforeTheQuestsAreSeen) {
    Start();
    Join();
    ASSERT_EQ(Current().Type, TapCreatures);
    EXPECT_EQ(Current().N, 25);
    // One tap that would count later is lost here, because the quests have not been seen.
    QuestsHelper::TrackProgress(TapCreatures, 1, anyCreature);
    EXPECT_EQ(Current().Progress, 0);

    int changes = 0;
    QuestsHelper::OnQuestProgressChanged.Add(TestOwner(), [&] { ++changes; });
    QuestsHelper::SetSeenQuests();
    QuestsHelper::TrackProgress(MergeCreatures, 1, anyCreature);
    // 24 of 25 stops one short, so the quest has moved but cannot be collected yet. The next 3
    // bring it to 27, past the target.
    QuestsHelper::TrackProgress(TapCreatures, 24, anyCreature);
    EXPECT_EQ(changes, 1) << "Another kind of deed passes unnoticed.";
    EXPECT_FALSE(QuestsHelper::CollectReward(Current())) << "It is not done yet.";
    QuestsHelper::TrackProgress(TapCreatures, 3, anyCreature);
    EXPECT_EQ(Current().Progress, 27) << "Progress runs on past the target.";
    EXPECT_EQ(Current().ShownProgress(), 25);
}

TEST_F(EventQuests, AQuestPaysOnceAndTheNextTakesItsPlace) {
    Start();
    Join();
    QuestsHelper::SetSeenQuests();
    // Keeps hold of the quest itself, as the current one is another after the collection.
    const auto tapping = QuestsHelper::GetCurrentQuest();
    QuestsHelper::SetCurrentQuestPassed();
    // No time plays between this reading and the collection, so income cannot blur the sum of
    // exactly 100.
    const double amber = Data()->Amber();
    const double income = Data()->AmberPerSecond();
    ASSERT_GT(income, 0);
    EXPECT_EQ(tapping->RewardCount, 100) << "It was made while the field earned nothing.";

    EXPECT_TRUE(QuestsHelper::CollectReward(*tapping));
    EXPECT_FALSE(QuestsHelper::CollectReward(*tapping)) << "A second collection pays again.";
    EXPECT_DOUBLE_EQ(Data()->Amber(), amber + 100);
    EXPECT_TRUE(tapping->CollectedReward);
    EXPECT_EQ(QuestsHelper::GetPackProgress(), 1);
    EXPECT_EQ(PlayerData::DataStatistic().PlayerStatisticData().EventQuestsCompleted, 1);

    // Amber quests count seconds of income.
    ASSERT_EQ(Current().Type, GainAmber);
    // The fraction is dropped: an income of 0.37 a second would give 29.6 and a target of 29.
    EXPECT_EQ(Current().N, static_cast<int>(80 * income));
    const uint64_t diamonds = PlayerData::DataResources().Diamonds();
    const uint64_t safe = PlayerData::DataResources().DiamondsInSafe();
    // Adding amber moves the quest by itself, with no call to TrackProgress. This leaves it half
    // an amber short, and the 1 added next carries it half an amber past.
    Data()->AddAmber(Current().N - 0.5);
    EXPECT_FALSE(Current().IsDone()) << "Half an amber is not counted.";
    Data()->AddAmber(1);
    PassAndCollect();
    EXPECT_EQ(PlayerData::DataResources().Diamonds(), diamonds + 1);
    EXPECT_GT(PlayerData::DataResources().DiamondsInSafe(), safe) << "The safe keeps a share of every diamond won.";

    // Saved before the restart, as what is read afterwards has to come from the save.
    PlayerData::Save();
    Restart();
    EXPECT_EQ(QuestsHelper::GetPackProgress(), 2);
    EXPECT_EQ(Current().Type, BuyEgg);
    EXPECT_TRUE(QuestsHelper::HasSeenQuests());
}

TEST_F(EventQuests, ACreatureQuestCountsOnlyTheCreatureAskedFor) {
    Start();
    Join();
    QuestsHelper::SetSeenQuests();
    // The first pack's order is fixed, so four collections always lead to its fifth quest, the one
    // about a creature.
    for (int quest = 0; quest < 4; ++quest)
        PassAndCollect();
    QuestData& quest = Current();
    ASSERT_EQ(quest.Type, GetCreature);
    // The collection holds 0, 2 and 3, and the creature is drawn from those below the third.
    EXPECT_EQ(quest.K, 1);

    // K is 1, so this reports creature 2, a right deed with the wrong creature.
    QuestsHelper::TrackProgress(GetCreature, 1, quest.K + 1);
    EXPECT_FALSE(quest.IsDone());
    QuestsHelper::TrackProgress(GetCreature, 1, quest.K);
    EXPECT_TRUE(quest.IsDone());
}

TEST_F(EventQuests, TheFreeChestEndsThePackAndANewOneIsDrawn) {
    Start();
    Join();
    QuestsHelper::SetSeenQuests();
    // Five collections leave the sixth and last quest of the pack on hand.
    for (int quest = 0; quest < 5; ++quest)
        PassAndCollect();
    const auto last = QuestsHelper::GetCurrentQuest();
    ASSERT_EQ(last->Type, GetX4ClickBonus);
    const double score = Data()->GetScoreInfo();
    PassAndCollect();
    EXPECT_EQ(Data()->GetScoreInfo(), score + 75);

    EXPECT_TRUE(QuestsHelper::CanGetFreeLootbox());
    EXPECT_EQ(QuestsHelper::GetPackProgress(), 6);
    EXPECT_EQ(QuestsHelper::GetCurrentQuest(), last) << "While the chest waits, the pack's last stays on show.";
    EXPECT_FALSE(QuestsHelper::CollectReward(*last));
    // Clearing the flag by hand shows that the refusal does not hang on it alone: the waiting
    // chest blocks payment too.
    last->CollectedReward = false;
    EXPECT_FALSE(QuestsHelper::CollectReward(*last)) << "Nothing is paid while the chest waits.";

    // Giving up the chest is what ends the old pack and draws the new one.
    QuestsHelper::SetCanGetFreeLootbox(false);
    const auto next = QuestsHelper::GetCurrentQuest();
    EXPECT_NE(next, last);
    EXPECT_EQ(QuestsHelper::GetPackProgress(), 0);
    // A random pack does not start full like a list of six: it holds just the quest on show.
    EXPECT_EQ(Model().CurrentPack.size(), 1u);
    EXPECT_TRUE(Model().CompletedFirstQuestsPacks);

    // A new season starts from the first pack, unseen.
    Join(5);
    EXPECT_EQ(Current().Type, TapCreatures);
    EXPECT_FALSE(QuestsHelper::HasSeenQuests());
    EXPECT_FALSE(Model().CompletedFirstQuestsPacks);
}

TEST_F(EventQuests, RandomQuestsKeepTheirRules) {
    Start();
    Join();
    // A fixed seed makes the same draws in each run, so a failure can be repeated.
    Random() = RandomGenerator(7);
    // Skips the fixed first pack, since the rules below are about random draws.
    Model().CompletedFirstQuestsPacks = true;
    QuestsHelper::SetSeenQuests();
    const auto isAboutCreatures = [](QuestType type) {
        return type == GetCreature || type == MergeCreatures || type == CollectCreatures || type == GetNewCreature ||
               type == BuyEgg;
    };

    std::optional<QuestType> previous;
    std::set<QuestType> seen;
    for (int collected = 0; collected < 300; ++collected) {
        const QuestData& quest = Current();
        seen.insert(quest.Type);
        EXPECT_GE(quest.Level, 0);
        EXPECT_LT(quest.Level, questLevels);
        if (previous) {
            EXPECT_NE(quest.Type, *previous);
            // Two quests about creatures may not follow each other within a pack. At progress 0
            // the previous quest belongs to the pack before, so the rule does not apply.
            if (QuestsHelper::GetPackProgress() > 0 && isAboutCreatures(*previous)) {
                EXPECT_FALSE(isAboutCreatures(quest.Type)) << collected;
            }
        }
        if (collected <= 5) {
            EXPECT_NE(quest.Type, CollectAmberMoneyBox) << "Only once the player has stayed a while.";
        }
        // For this kind of reward RewardCount names the creature instead of an amount, so 0 is a
        // creature and not nothing.
        if (quest.TypeReward == QuestRewardType::Creature) {
            EXPECT_EQ(quest.RewardCount, 0) << "A small collection gives the first creature.";
        }
        // Quest 150 is already drawn when creature 4 is added. The first draw that knows of it is
        // number 151, hence the strict comparison below.
        if (collected == 150)
            Data()->AddNewCreature(std::make_shared<GameEvents::CreatureItem>(4));
        if (collected > 150) {
            EXPECT_NE(quest.Type, GetNewCreature) << "Not once creature 4 is open.";
        }
        // Noted before the collection, which puts another quest on hand.
        previous = quest.Type;
        PassAndCollect();
        // Called in each round without asking whether a chest waits; at the end of a pack, leaving
        // it out would stop all further payment.
        QuestsHelper::SetCanGetFreeLootbox(false);
    }
    // Proves that the rules shut no kind out for good: all eleven kinds turn up within the 300
    // draws.
    EXPECT_EQ(seen.size(), 11u);
}

TEST(EventQuest, ShowsATargetOfNothingAsOne) {
    struct Case {
        int target;
        float progress;
        int shownProgress;
        int shownTarget;
        float bar;
    };
    // A target of 0 shows as 1 of 1 with a full bar, which avoids dividing by zero. 30 of 25 is
    // held at 25 and a bar of 1. For 3.7 of 25 the text cuts to 3 while the bar keeps the
    // fraction: 3.7 / 25 = 0.148, not 0.12.
    for (const Case& c : {Case{0, 0, 1, 1, 1}, Case{25, 30, 25, 25, 1}, Case{25, 3.7f, 3, 25, 0.148f}}) {
        const QuestData quest{.N = c.target, .Progress = c.progress};
        EXPECT_EQ(quest.ShownProgress(), c.shownProgress) << c.target;
        EXPECT_EQ(quest.ShownTarget(), c.shownTarget) << c.target;
        EXPECT_FLOAT_EQ(quest.GetProgress(), c.bar) << c.target;
    }
}

} // namespace
