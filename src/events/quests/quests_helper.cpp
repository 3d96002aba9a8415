/*
 * Runs the ordinary events' quests over the saved model: makes them, counts progress, pays and
 * moves on. GetCurrentQuest is the centre, as it makes missing quests, mends the pack and starts
 * the next one, and the methods that count, pass or collect go through it. Collecting the last
 * quest of a pack sets CanGetFreeLootbox, which stops counting and paying until the flag is
 * cleared. Changes to the quest on hand are told through OnQuestProgressChanged.
 */
#include "events/quests/quests_helper.h"

#include "engine/core/run_statics.h"
#include "events/quests/quest_rules.h"

#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "events/saves/event_data_wrapper.h"
#include "experiments/core/experiment_model.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "ui/popups/base_popup.h"

namespace {

using enum QuestType;

constexpr ExperimentModel<QuestsModel> model{Experiment::HalloweenQuests};
// Without a second creature in the collection, a creature quest asks for none.
constexpr int fewCreaturesAsk = 0;
// BuyEgg has the highest number, 10, which gives 11 kinds. A kind added after it is never drawn
// until this line names it instead.
constexpr int kindCount = static_cast<int>(BuyEgg) + 1;

// A fresh run has TapCreatures as its last kind, so DrawKind will not pick that one until another
// quest has been made.
QuestRules::Run<QuestType> run;

// The kind is noted here and not in the draw, so that the fixed quests of the first pack also keep
// DrawKind from repeating them.
std::shared_ptr<QuestData> CreateNewQuest(QuestType type, EventDataWrapper& event) {
    run.lastKind = type;
    return QuestRules::Make<QuestsModel, QuestData>(type, model->PackLevel, event, fewCreaturesAsk);
}

void PayReward(const QuestData& quest, EventDataWrapper& event, BasePopup* window) {
    switch (quest.TypeReward) {
    case QuestRewardType::Amber: event.AddAmber(quest.RewardCount); break;
    case QuestRewardType::Diamond: QuestRules::PayDiamonds(quest.RewardCount); break;
    case QuestRewardType::Creature: QuestRules::PayCreature(event, static_cast<int>(quest.RewardCount), window); break;
    case QuestRewardType::Score: event.AddScore(quest.RewardCount); break;
    }
}

} // namespace

Ref<EventDataWrapper> QuestsHelper::GetEventData() {
    if (const Ref<CommonEventController> planet = GameEventSystem::GetActiveEventController())
        return GameEventSystem::GetGameEventData(planet->GetTypeGameEvent());
    return GameEventSystem::GetCurrentGameEventData();
}

void QuestsHelper::StartNewSeasonQuests(EventDataWrapper& event) {
    if (!model)
        return;
    ResetQuests();
    // These flags are cleared before the first quest is made, because GenerateNextQuest chooses
    // between the fixed list and a random draw by CompletedFirstQuestsPacks.
    model->CompletedFirstQuestsPacks = false;
    model->HasSeenQuests = false;
    model->CanGetFreeLootbox = false;
    GenerateNextQuest(event);
}

void QuestsHelper::ResetQuests() {
    model->CurrentPack.clear();
    model->CurrentQuestIndex = 0;
}

// Appends one quest and leaves the index alone. The model must exist, which callers check.
void QuestsHelper::GenerateNextQuest(EventDataWrapper& event) {
    QuestType type{};
    if (!model->CompletedFirstQuestsPacks) {
        model->PackLevel = 0;
        // The clamp keeps a damaged index within the list: -1 takes the first kind and 8 the
        // sixth.
        type = model->TutorialQuestsTypes.at(static_cast<size_t>(std::clamp(model->CurrentQuestIndex, 0, 5)));
    } else {
        // The level is drawn again for each quest, so the quests of one pack can differ in level.
        model->PackLevel = Random().Int(0, questLevels);
        type = QuestRules::DrawKind(kindCount, run, model->CurrentQuestIndex, event);
    }
    model->CurrentPack.push_back(CreateNewQuest(type, event));
    // Raised only after the quest is in the pack: a listener such as the quests' button calls
    // GetCurrentQuest in turn, and would make another if it found none.
    OnQuestProgressChanged.Raise();
}

std::shared_ptr<QuestData> QuestsHelper::GetCurrentQuest() {
    const Ref<EventDataWrapper> event = GetEventData();
    if (!model || !event)
        return nullptr;
    auto& pack = model->CurrentPack;
    // Null entries go first, since everything below hands out or counts the entries as real
    // quests.
    std::erase(pack, nullptr);
    int& index = model->CurrentQuestIndex;
    // A chest stays earned even if a damaged save lost the pack that earned it.
    if (pack.empty())
        GenerateNextQuest(*event);
    // While the chest waits, the index is one past the quest that earned it: index 6 in a pack of
    // 6 gives entry 5. The clamp covers a pack that is shorter than the index says.
    if (model->CanGetFreeLootbox)
        return pack.at(static_cast<size_t>(std::clamp(index - 1, 0, static_cast<int>(pack.size()) - 1)));
    // An index past the end with no chest waiting means the chest has been taken, so a new pack
    // begins.
    if (index > QuestsModel::PackMaxQuestIndex) {
        ResetQuests();
        GenerateNextQuest(*event);
    }
    index = std::max(index, 0);
    // After a collection this adds one quest. It adds several if the save holds fewer than its
    // index needs.
    while (index >= static_cast<int>(pack.size()))
        GenerateNextQuest(*event);
    return pack.at(static_cast<size_t>(index));
}

int QuestsHelper::GetPackProgress() {
    return model.Get(&QuestsModel::CurrentQuestIndex);
}

void QuestsHelper::TrackProgress(QuestType type, int value, int data) {
    if (!model || !model->HasSeenQuests || model->CanGetFreeLootbox)
        return;
    const auto quest = GetCurrentQuest();
    if (quest && quest->Count(type, value, data))
        OnQuestProgressChanged.Raise();
}

// Fills the progress only. The reward still has to be collected through CollectReward.
void QuestsHelper::SetCurrentQuestPassed() {
    const auto quest = GetCurrentQuest();
    if (!quest || quest->IsDone())
        return;
    quest->Progress = static_cast<float>(quest->N);
    OnQuestProgressChanged.Raise();
}

bool QuestsHelper::CollectReward(QuestData& quest, BasePopup* window) {
    const Ref<EventDataWrapper> event = GetEventData();
    if (!model || !event || model->CanGetFreeLootbox)
        return false;
    // Only the quest on show, once: a second tap, or a window left open on an older quest, pays nothing.
    const auto current = GetCurrentQuest();
    if (current.get() != &quest || !quest.IsDue())
        return false;

    PayReward(quest, *event, window);
    // Compared before the index moves on, while it still points at the quest being paid.
    if (model->CurrentQuestIndex == QuestsModel::PackMaxQuestIndex) {
        model->CompletedFirstQuestsPacks = true;
        model->CanGetFreeLootbox = true;
    }
    quest.CollectedReward = true;
    ++model->CurrentQuestIndex;
    ++run.collected;
    ++PlayerData::DataStatistic().PlayerStatisticData().EventQuestsCompleted;
    // Listeners read the new state at once, so the index, the chest and the collected mark are all
    // set by now. The save comes last and so includes whatever they made.
    OnQuestProgressChanged.Raise();
    PlayerData::Save(true);
    return true;
}

bool QuestsHelper::HasSeenQuests() {
    return model.Get(&QuestsModel::HasSeenQuests);
}

void QuestsHelper::SetSeenQuests() {
    model.Set(&QuestsModel::HasSeenQuests, true);
}

bool QuestsHelper::CanGetFreeLootbox() {
    return model.Get(&QuestsModel::CanGetFreeLootbox);
}

void QuestsHelper::SetCanGetFreeLootbox(bool value) {
    model.Set(&QuestsModel::CanGetFreeLootbox, value);
}

void QuestsHelper::ForgetRun() {
    run = {};
}
FORGOTTEN_WITH_THE_RUN(QuestsHelper::ForgetRun);
