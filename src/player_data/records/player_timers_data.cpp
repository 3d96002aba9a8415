/*
 * Stores the timers together with the time they were last saved.
 */
#include "player_data/records/player_timers_data.h"

#include "engine/core/archive.h"

void PlayerTimersData::Fields(Archive& a) {
    a("Timers", Timers);
    a("NewSaveTime", NewSaveTime);
}
