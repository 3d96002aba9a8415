/*
 * Sends each deed to the ordinary quests, and also to the New Year's when the event is that one.
 * The overload without an event asks the active planet for it; with no planet active, only the
 * ordinary quests hear of the deed.
 */
#include "events/field/quest_tracking.h"

#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "events/quests/quests_helper.h"
#include "experiments/new_year/new_year_features_helper.h"

void TrackEventQuests(QuestType type, int value, int data) {
    const Ref<CommonEventController> planet = GameEventSystem::GetActiveEventController();
    if (planet)
        TrackEventQuests(planet->GetTypeGameEvent(), type, value, data);
    else
        QuestsHelper::TrackProgress(type, value, data);
}

void TrackEventQuests(TypeGameEvent event, QuestType type, int value, int data) {
    QuestsHelper::TrackProgress(type, value, data);
    // The New Year's kinds of quest begin with the same numbers.
    if (event == TypeGameEvent::NewYear2020)
        NewYearFeaturesHelper::TrackProgress(static_cast<NewYearQuestType>(type), value, data);
}
