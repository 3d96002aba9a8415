#pragma once

#include <string>
#include <vector>

class Archive;

enum class TypeStateOfExperiment { InProgress = 0, Canceled = 1, Successful = 2 };

struct ExperimentDBItem {
    std::string Name;
    std::string Version; // The one that brought it; a note for whoever edits the table.
    TypeStateOfExperiment State = TypeStateOfExperiment::InProgress;

    void Fields(Archive& a);
};

// The table of experiments, and how each of them stands in this version of the game.
struct ExperimentsDB {
    static const ExperimentsDB& Current();

    // An experiment without a row counts as cancelled.
    static TypeStateOfExperiment GetStateOfExperiment(std::string_view experimentName);
    static std::vector<ExperimentDBItem> GetActiveExperiments();

    std::vector<ExperimentDBItem> AllExperiments;

    void Fields(Archive& a);
};
