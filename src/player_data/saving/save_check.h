#pragma once

struct SaveData;
struct HistorySaveData;
struct GameEventSystemData;
struct ExperimentData;

// A save comes from this build, an older one, a cloud copy, another machine or a player's own hand, so it is held
// against the tables once, as it is loaded or restored, and nothing past this point need doubt it. What no play could
// have written is mended where the mend is plain, with a warning for each mend; anything else throws, naming the fault,
// and the save is left as it is stored. Each of the four documents is held to that rule alike.
class SaveCheck {
public:
    // Runs after the migrations, which may add what is checked here.
    static void Mend(SaveData& save);
    static void Mend(HistorySaveData& history);
    // Each event's field, collection, seasons and counts (`events/saves/event_save_check.cpp`).
    static void Mend(GameEventSystemData& events);
    // Each experiment's counts, settings and quests (`experiments/core/experiment_save_check.cpp`).
    static void Mend(ExperimentData& experiments);
};
