#include "events/quests/quests_helper.h"

#include "engine/core/random.h"
#include "events/field/creature.h"
#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "events/saves/event_data_wrapper.h"
#include "experiments/core/experiment_model.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "ui/popups/base_popup.h"

#include <cmath>

namespace {

using enum QuestType;

constexpr ExperimentModel<QuestsModel> model{Experiment::HalloweenQuests};
// A random creature quest asks for one of the first few creatures, which every run of the chain passes.
constexpr int highestAskedCreature = 4;
// Past this creature, a quest to open a new one would be a long wait.
constexpr int lastCreatureForNewCreatureQuest = 3;
// The amber box turns up as a quest only for a player who has stayed a while.
constexpr int questsBeforeAmberBoxQuest = 5;

// For this run only.
int countCompletedQuestsPerSession = 0;
QuestType lastQuestType = TapCreatures;

bool IsAboutCreatures(QuestType type) {
    return type == GetCreature || type == MergeCreatures || type == CollectCreatures || type == GetNewCreature ||
           type == BuyEgg;
}

QuestType GetRandomAvailableQuestType(const EventDataWrapper& event) {
    std::vector<QuestType> types;
    for (int value = 0; value <= static_cast<int>(BuyEgg); ++value) {
        const auto type = static_cast<QuestType>(value);
        if (model->CurrentQuestIndex > 0 && IsAboutCreatures(lastQuestType) && IsAboutCreatures(type))
            continue;
        if (type == CollectAmberMoneyBox && countCompletedQuestsPerSession <= questsBeforeAmberBoxQuest)
            continue;
        if (type == GetNewCreature && event.GetLastIdOpenedCreature() > lastCreatureForNewCreatureQuest)
            continue;
        if (type != lastQuestType)
            types.push_back(type);
    }
    return types[static_cast<size_t>(Random().Int(0, static_cast<int>(types.size())))];
}

int DrawAskedCreature(const EventDataWrapper& event) {
    const int highest = std::min(event.GetAmountCreaturesInCollection() - 1, highestAskedCreature);
    if (highest >= 2)
        return Random().Int(1, highest);
    return highest == 1 ? 1 : 0;
}

std::shared_ptr<QuestData> CreateNewQuest(QuestType type, EventDataWrapper& event) {
    lastQuestType = type;
    const int level = model->PackLevel;
    auto quest = std::make_shared<QuestData>(
        QuestData{.Type = type, .Level = level, .TypeReward = QuestsModel::TypeRewards(type)});

    const double amberPerSecond = event.AmberPerSecond();
    const double target = std::ceil(QuestsModel::TypeValues(type, level));
    quest->N = ToInt(type == GainAmber ? target * amberPerSecond : target);
    if (type == GetCreature)
        quest->K = DrawAskedCreature(event);

    const double count = QuestsModel::CountRewards(type, level);
    switch (quest->TypeReward) {
    case QuestRewardType::Amber:
        quest->RewardCount = amberPerSecond * count == 0 ? count : amberPerSecond * count;
        break;
    case QuestRewardType::Creature:
        quest->RewardCount = std::max(0.0, event.GetAmountCreaturesInCollection() + count);
        break;
    case QuestRewardType::Diamond:
    case QuestRewardType::Score: quest->RewardCount = count; break;
    }
    return quest;
}

void PayReward(const QuestData& quest, EventDataWrapper& event, BasePopup* window) {
    switch (quest.TypeReward) {
    case QuestRewardType::Amber: event.AddAmber(quest.RewardCount); break;
    case QuestRewardType::Diamond:
        PlayerData::DataResources().AddMoney(quest.RewardCount, TypeMoney::Diamond, true);
        PlayerData::DataResources().AddDiamondsInSafe(quest.RewardCount);
        break;
    case QuestRewardType::Creature: {
        const Ref<CommonEventController> planet = GameEventSystem::GetGameEventController(event.GetTypeGameEvent());
        const Ref<Creature> creature = planet ? planet->CreateCreature(static_cast<int>(quest.RewardCount)) : nullptr;
        if (creature && window)
            window->ClosedEvent.Once(creature, [creature](BasePopup&) { creature->SetRewardEffect(); });
        break;
    }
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
    model->CompletedFirstQuestsPacks = false;
    model->HasSeenQuests = false;
    model->CanGetFreeLootbox = false;
    GenerateNextQuest(event);
}

void QuestsHelper::ResetQuests() {
    model->CurrentPack.clear();
    model->CurrentQuestIndex = 0;
}

void QuestsHelper::GenerateNextQuest(EventDataWrapper& event) {
    QuestType type{};
    if (!model->CompletedFirstQuestsPacks) {
        model->PackLevel = 0;
        type = model->TutorialQuestsTypes.at(static_cast<size_t>(std::clamp(model->CurrentQuestIndex, 0, 5)));
    } else {
        model->PackLevel = Random().Int(0, questLevels);
        type = GetRandomAvailableQuestType(event);
    }
    model->CurrentPack.push_back(CreateNewQuest(type, event));
    OnQuestProgressChanged.Raise();
}

std::shared_ptr<QuestData> QuestsHelper::GetCurrentQuest() {
    const Ref<EventDataWrapper> event = GetEventData();
    if (!model || !event)
        return nullptr;
    auto& pack = model->CurrentPack;
    std::erase(pack, nullptr);
    int& index = model->CurrentQuestIndex;
    // A chest stays earned even if a damaged save lost the pack that earned it.
    if (pack.empty())
        GenerateNextQuest(*event);
    if (model->CanGetFreeLootbox)
        return pack.at(static_cast<size_t>(std::clamp(index - 1, 0, static_cast<int>(pack.size()) - 1)));
    if (index > QuestsModel::PackMaxQuestIndex) {
        ResetQuests();
        GenerateNextQuest(*event);
    }
    index = std::max(index, 0);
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
    if (model->CurrentQuestIndex == QuestsModel::PackMaxQuestIndex) {
        model->CompletedFirstQuestsPacks = true;
        model->CanGetFreeLootbox = true;
    }
    quest.CollectedReward = true;
    ++model->CurrentQuestIndex;
    ++countCompletedQuestsPerSession;
    ++PlayerData::DataStatistic().PlayerStatisticData().EventQuestsCompleted;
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
