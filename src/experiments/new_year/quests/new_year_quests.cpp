#include "experiments/new_year/quests/new_year_quests.h"

#include "engine/core/run_statics.h"
#include "events/quests/quest_rules.h"
#include "events/saves/event_data_wrapper.h"
#include "experiments/core/experiment_model.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"

namespace {

using enum NewYearQuestType;
using Model = NewYearFeaturesModel;

constexpr ExperimentModel<Model> model("NewYearFeatures");
// Without a second creature in the collection, a creature quest asks for the first that a merge makes.
constexpr int fewCreaturesAsk = 1;
constexpr int kindCount = static_cast<int>(CollectEventScore) + 1;

QuestRules::Run<NewYearQuestType> run;

// Every day's pack is drawn at a random level, the first one too.
std::shared_ptr<NewYearQuestData> CreateNewQuest(NewYearQuestType type, EventDataWrapper& event) {
    run.lastKind = type;
    auto quest = QuestRules::Make<Model, NewYearQuestData>(type, model->PackLevel, event, fewCreaturesAsk);
    // Before the planet earns anything, an amber quest still asks for one amber, and is not done before it starts.
    quest->N = std::max(quest->N, 1);
    return quest;
}

void GenerateNextQuest(EventDataWrapper& event) {
    const int index = static_cast<int>(model->CurrentPack.size());
    model->PackLevel = Random().Int(0, questLevels);
    const NewYearQuestType type = model->CompletedFirstQuestsPacks
                                      ? QuestRules::DrawKind(kindCount, run, index, event)
                                      : model->TutorialQuestsTypes.at(static_cast<size_t>(std::clamp(index, 0, 5)));
    model->CurrentPack.push_back(CreateNewQuest(type, event));
    NewYearQuests::OnQuestProgressChanged.Raise();
}

void PayReward(const NewYearQuestData& quest, EventDataWrapper& event, BasePopup* window) {
    switch (quest.TypeReward) {
    // Its own amber finds the quest done and still on hand, so it counts for no amber quest.
    case NewYearQuestRewardType::Amber: event.AddAmber(quest.RewardCount); break;
    case NewYearQuestRewardType::Diamond: QuestRules::PayDiamonds(quest.RewardCount); break;
    case NewYearQuestRewardType::Creature:
        QuestRules::PayCreature(event, static_cast<int>(quest.RewardCount), window);
        break;
    }
}

} // namespace

void NewYearQuests::TrackProgress(NewYearQuestType type, int value, int data) {
    if (!model || !model->HasSeenQuests || model->CanGetFreeLootbox ||
        !NewYearFeaturesHelper::IsDayAvailable(model->CurrentDayIndex))
        return;
    const auto quest = GetCurrentQuest();
    if (quest && quest->Count(type, value, data))
        OnQuestProgressChanged.Raise();
}

std::shared_ptr<NewYearQuestData> NewYearQuests::GetCurrentQuest() {
    if (!model)
        return nullptr;
    auto& pack = model->CurrentPack;
    std::erase(pack, nullptr);
    const int index = model->CurrentQuestIndex - (model->CanGetFreeLootbox ? 1 : 0);
    // A damaged save may have lost quests; the window then makes the missing ones.
    if (index < 0 || index >= static_cast<int>(pack.size()))
        return nullptr;
    return pack[static_cast<size_t>(index)];
}

void NewYearQuests::GenerateQuest() {
    const Ref<EventDataWrapper> event = NewYearFeaturesHelper::EventData();
    // After the calendar's last day there is nothing more to play.
    if (!model || !event || model->CanGetFreeLootbox || model->CurrentQuestIndex > Model::PackMaxQuestIndex ||
        model->CurrentDayIndex >= Model::dayCount)
        return;
    model->CurrentQuestIndex = std::max(model->CurrentQuestIndex, 0);
    while (static_cast<int>(model->CurrentPack.size()) <= model->CurrentQuestIndex)
        GenerateNextQuest(*event);
}

int NewYearQuests::GetPackProgress() {
    return model.Get(&Model::CurrentQuestIndex);
}

bool NewYearQuests::CollectReward(NewYearQuestData& quest, BasePopup* window) {
    const Ref<EventDataWrapper> event = NewYearFeaturesHelper::EventData();
    if (!model || !event || model->CanGetFreeLootbox)
        return false;
    // Only the quest on hand, once: a second tap, or a window left open on an older quest, pays nothing.
    if (GetCurrentQuest().get() != &quest || !quest.IsDue())
        return false;

    PayReward(quest, *event, window);
    if (model->CurrentQuestIndex == Model::PackMaxQuestIndex) {
        model->CompletedFirstQuestsPacks = true;
        model->CanGetFreeLootbox = true;
    }
    quest.CollectedReward = true;
    ++model->CurrentQuestIndex;
    ++run.collected;
    GenerateQuest();
    OnQuestProgressChanged.Raise();
    ++PlayerData::DataStatistic().PlayerStatisticData().NewYearEventQuestsCompleted;
    PlayerData::Save(true);
    return true;
}

float NewYearQuests::GetQuestSkipPrice(const NewYearQuestData& data) {
    return Model::QuestsSkipPrice(data.Type, data.Level);
}

void NewYearQuests::SetCurrentQuestPassed() {
    const auto quest = GetCurrentQuest();
    if (!quest || quest->IsDone())
        return;
    quest->Progress = static_cast<float>(quest->N);
    OnQuestProgressChanged.Raise();
}

bool NewYearQuests::TakeLootbox() {
    if (!model || !model->CanGetFreeLootbox)
        return false;
    NewYearFeaturesHelper::GetLootboxReward();
    NewYearFeaturesHelper::ResetQuests();
    model->CanGetFreeLootbox = false;
    PlayerData::Save(true);
    return true;
}

double NewYearQuests::GetDayStart(int dayIndex) {
    NewYearFeaturesHelper::FollowTheSeason();
    return model ? model->DaysDatetime.at(static_cast<size_t>(std::clamp(dayIndex, 0, Model::dayCount - 1))) : 0;
}

bool NewYearQuests::HasSeenQuests() {
    return model.Get(&Model::HasSeenQuests);
}

void NewYearQuests::SetSeenQuests() {
    model.Set(&Model::HasSeenQuests, true);
}

bool NewYearQuests::CanGetFreeLootbox() {
    return model.Get(&Model::CanGetFreeLootbox);
}

void NewYearQuests::SetCanGetFreeLootbox(bool value) {
    model.Set(&Model::CanGetFreeLootbox, value);
}

void NewYearQuests::ForgetRun() {
    run = {};
}
FORGOTTEN_WITH_THE_RUN(NewYearQuests::ForgetRun);
