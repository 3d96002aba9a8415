/*
 * Reads the experiments' table and answers from it by name or by state, with both queries going
 * through Current.
 */
#include "experiments/core/experiments_db.h"

#include "engine/assets/table.h"

void ExperimentDBItem::Fields(Archive& a) {
    a("Name", Name)("Version", Version)("State", State);
}

void ExperimentsDB::Fields(Archive& a) {
    a("AllExperiments", AllExperiments);
}

const ExperimentsDB& ExperimentsDB::Current() {
    static Table::Kept<ExperimentsDB> current;
    return current.Get([] { return Table::Load<ExperimentsDB>("ExperimentsDB"); });
}

TypeStateOfExperiment ExperimentsDB::GetStateOfExperiment(std::string_view experimentName) {
    const auto& rows = Current().AllExperiments;
    // The match is exact, and the first row wins if a name is listed twice.
    const auto row = std::ranges::find(rows, experimentName, &ExperimentDBItem::Name);
    return row == rows.end() ? TypeStateOfExperiment::Canceled : row->State;
}

std::vector<ExperimentDBItem> ExperimentsDB::GetActiveExperiments() {
    // Takes a copy, since the erasing below must not touch the shared table.
    auto rows = Current().AllExperiments;
    std::erase_if(rows, [](const ExperimentDBItem& row) { return row.State != TypeStateOfExperiment::InProgress; });
    return rows;
}
