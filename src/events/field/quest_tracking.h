#pragma once

#include "events/quests/quests_model.h"
#include "events/type_game_event.h"

// Counts a deed on an event's planet for the event's quests, and for the New Year's when it is a deed of the New Year:
// one on its planet, or one of its event's own. `data` is the creature's id, where the deed has one.
void TrackEventQuests(QuestType type, int value = 1, int data = anyCreature);
void TrackEventQuests(TypeGameEvent event, QuestType type, int value = 1, int data = anyCreature);
