#include "events/field/quest_tracking.h"

#include "events/quests/quests_helper.h"

void TrackEventQuests(QuestType type, int value, int data) {
    QuestsHelper::TrackProgress(type, value, data);
    // TODO(new_year): then NewYearFeaturesHelper::TrackProgress, whose kinds of quest have the same numbers.
}
