#include "player_data/wrappers/player_progress_data_wrapper.h"

#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"

namespace {

constexpr int numberOfNarrativeSteps = 15;
constexpr int mergesBeforeAchievements = 15;

} // namespace

PlayerProgressDataWrapper::PlayerProgressDataWrapper(PlayerProgressData& record)
    : record(record), collection(record.CreatureCollectionList) {
    if (record.HasSeenSpaceMap)
        record.HasSeenSpaceButton = true;
    // Someone who played before there was a narrator is not told the story from its beginning.
    if (record.IsStepShown.empty())
        record.IsStepShown.assign(numberOfNarrativeSteps, PlayerData::DataStatistic().GetNowSession() != 0);
    // A save that holds fewer flags has not shown the steps it does not name.
    if (record.IsStepShown.size() < numberOfNarrativeSteps)
        record.IsStepShown.resize(numberOfNarrativeSteps, false);
    CheckUnlockAchievments();
}

void PlayerProgressDataWrapper::CheckUnlockAchievments() {
    if (PlayerData::DataStatistic().PlayerStatisticData().ValueOfHandMerges > mergesBeforeAchievements)
        UnlockAchievements();
}

bool PlayerProgressDataWrapper::IsTypeTutorialScenarioPassed(TypeTutorialScenario scenario) const {
    return std::ranges::find(record.PassedTutorialScenarios, scenario) != record.PassedTutorialScenarios.end();
}

void PlayerProgressDataWrapper::SetNarrativeStepSeen(int index) {
    if (index >= 0 && index < std::ssize(record.IsStepShown))
        record.IsStepShown[index] = true;
}
