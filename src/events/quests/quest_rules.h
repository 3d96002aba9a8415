#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/core/random.h"
#include "engine/tween/ease.h"
#include "events/quests/quest.h"
#include "events/quests/quests_model.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

class BasePopup;
class EventDataWrapper;
class Image;
struct EventCreatureDBItem;

// The rules that the event quests and the New Year's share: what a quest asks and pays, how the next kind is drawn,
// and how a quest and its pack read in their windows. Their kinds share numbers, so one table of rules serves both.
namespace QuestRules {

// The amber box turns up as a quest only for a player who has collected more than this many quests in this run.
inline constexpr int questsBeforeAmberBoxQuest = 5;
// Past this creature, a quest to open a new one would be a long wait.
inline constexpr int lastCreatureForNewCreatureQuest = 3;

// The kinds whose quests are about creatures, two of which never follow each other within a pack.
bool IsAboutCreatures(QuestType type);

// What a run of the game remembers of the quests drawn in it; nothing of it is saved.
template <class Kind>
struct Run {
    int collected = 0;
    Kind lastKind = Kind::TapCreatures;
};

// The kind of a random quest, among the first `kindCount`: never the last one again, no two creature quests in a row
// within a pack, the amber box only for a player who has stayed a while, a new creature only early in the chain.
template <class Kind>
Kind DrawKind(int kindCount, const Run<Kind>& run, int questIndex, const EventDataWrapper& event);

// The saved quest of that kind and level, with what it asks and pays. `tables` has TypeValues, TypeRewards and
// CountRewards. An amber target and an amber reward count seconds of income.
template <class Tables, class QuestT>
std::shared_ptr<QuestT> Make(decltype(QuestT::Type) kind, int level, EventDataWrapper& event, int fewCreaturesAsk);

// What a quest pays that both kinds of quests pay alike. A creature shines once the window has closed.
void PayDiamonds(double count);
void PayCreature(const EventDataWrapper& event, int id, BasePopup* window);

// What a reward looks like: an event creature of the planet's content (none for an id it lacks), and a stack of amber.
const EventCreatureDBItem* CreatureRow(int id);
Sprite CreatureSprite(int id);
Sprite AmberStack();

// The sentence of a quest, made of `sentence` (the translation of its kind's) and the event's translation `prefix`; and
// its progress, as "3 / 25". Amber reads in short numbers.
std::string Describe(QuestType kind, int target, int creature, const std::string& sentence, const std::string& prefix);
std::string DescribeProgress(QuestType kind, int progress, int target);
// How many quests of the pack are left, `done` of them behind, or that its free chest waits.
std::string DescribePackProgress(int done);

// The pack's row of stars, one a quest, with a glow behind the star of the quest on hand: lights the stars of the first
// `done` quests one after another, each fading in with `ease` over `starSeconds`, and the glow of the next.
inline constexpr float starSeconds = 0.4f;
void LightPackStars(const std::vector<Ref<Image>>& stars, const std::vector<Ref<Image>>& glows, Color color, int done,
                    Ease ease);

// Details of Make, which both need.
int DrawAskedCreature(const EventDataWrapper& event, int fewCreaturesAsk);
int RandomIndex(int count);
double Income(EventDataWrapper& event);
int CollectionSize(const EventDataWrapper& event);
int LastOpenedCreature(const EventDataWrapper& event);

template <class Kind>
Kind DrawKind(int kindCount, const Run<Kind>& run, int questIndex, const EventDataWrapper& event) {
    const auto shared = [](Kind kind) { return static_cast<QuestType>(kind); };
    std::vector<Kind> kinds;
    for (int value = 0; value < kindCount; ++value) {
        const auto kind = static_cast<Kind>(value);
        if (questIndex > 0 && IsAboutCreatures(shared(run.lastKind)) && IsAboutCreatures(shared(kind)))
            continue;
        if (shared(kind) == QuestType::CollectAmberMoneyBox && run.collected <= questsBeforeAmberBoxQuest)
            continue;
        if (shared(kind) == QuestType::GetNewCreature && LastOpenedCreature(event) > lastCreatureForNewCreatureQuest)
            continue;
        if (kind != run.lastKind)
            kinds.push_back(kind);
    }
    return kinds[static_cast<size_t>(RandomIndex(static_cast<int>(kinds.size())))];
}

template <class Tables, class QuestT>
std::shared_ptr<QuestT> Make(decltype(QuestT::Type) kind, int level, EventDataWrapper& event, int fewCreaturesAsk) {
    using Kind = decltype(QuestT::Type);
    using Reward = decltype(QuestT::TypeReward);
    auto quest =
        std::make_shared<QuestT>(QuestT{.Type = kind, .Level = level, .TypeReward = Tables::TypeRewards(kind)});

    const double income = Income(event);
    const double target = std::ceil(Tables::TypeValues(kind, level));
    quest->N = ToInt(kind == Kind::GainAmber ? target * income : target);
    if (kind == Kind::GetCreature)
        quest->K = DrawAskedCreature(event, fewCreaturesAsk);

    const double count = Tables::CountRewards(kind, level);
    if (quest->TypeReward == Reward::Amber)
        quest->RewardCount = income * count == 0 ? count : income * count;
    else if (quest->TypeReward == Reward::Creature)
        quest->RewardCount = std::max(0.0, CollectionSize(event) + count);
    else
        quest->RewardCount = count;
    return quest;
}

} // namespace QuestRules
