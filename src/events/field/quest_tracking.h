#pragma once

#include "events/quests/quests_model.h"

// Counts a deed on an event's planet for the event's quests and for the New Year's alike. `data` is the creature's id,
// where the deed has one.
void TrackEventQuests(QuestType type, int value = 1, int data = -1);
