#include "events/field/quest_tracking.h"

void TrackEventQuests(QuestType, int, int) {
    // TODO(events): QuestsHelper::TrackProgress(type, value, data).
    // TODO(new_year): then NewYearFeaturesHelper::TrackProgress, whose kinds of quest have the same numbers.
}
