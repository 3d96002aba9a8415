/*
 * UpdateList requests the checklist and OnFetched receives it, has ListLoader turn the CSV into
 * keys by title, and picks two columns: the common one and the one titled with the running
 * version. Faults in the CSV travel as runtime_error up to OnFetched, which logs them.
 */
#include "korrimat/debug/validator.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "platform/device/device_service.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/web/web_client.h"

namespace {

std::vector<AnalyticsValidationItem> GetAnalyticsKeys(const ListLoader::Checklist& checklist,
                                                      const std::string& title) {
    // A version without a column is no failure: its list just becomes empty.
    if (!checklist.contains(title)) {
        Log::Info("Column for version {} doesn't exist", title);
        return {};
    }
    std::vector<AnalyticsValidationItem> items;
    for (const std::string& key : checklist.at(title))
        items.push_back({key});
    return items;
}

std::vector<std::string> KeysInColumn(const std::vector<std::vector<std::string>>& rows, size_t column) {
    std::vector<std::string> keys;
    // Row 0 holds the titles. Empty cells are skipped, so columns may differ in length: under the
    // titles A and B, the rows {x, y} and {z, ""} give A the keys x and z, and B only y.
    for (size_t row = 1; row < rows.size(); ++row) {
        if (column >= rows[row].size())
            throw std::runtime_error("a row is shorter than the titles");
        if (!rows[row][column].empty())
            keys.push_back(rows[row][column]);
    }
    return keys;
}

} // namespace

ListLoader::Checklist ListLoader::ReadChecklist(std::string_view csv) {
    std::vector<std::vector<std::string>> rows = ParseCsv(csv);
    // A blank line parses to one empty cell, which is what this removes. Left in, it could be
    // taken for the titles or fail as a short row.
    std::erase(rows, std::vector<std::string>(1));

    Checklist checklist;
    for (size_t column = 0; !rows.empty() && column < rows.front().size(); ++column) {
        const std::string& title = rows.front()[column];
        // A column without a title is passed over, and its cells are not checked.
        if (!title.empty() && !checklist.emplace(title, KeysInColumn(rows, column)).second)
            throw std::runtime_error(fmt::format("the title \"{}\" comes twice", title));
    }
    return checklist;
}

std::vector<std::vector<std::string>> ListLoader::ParseCsv(std::string_view csv) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string_view line : Split(csv, '\n')) {
        std::vector<std::string>& row = rows.emplace_back();
        // For "buy \r" the last character kept is at 2, so three are taken. In a blank cell the
        // search gives npos, and adding 1 wraps it to 0, which leaves an empty text.
        for (const std::string_view cell : Split(line, ','))
            row.emplace_back(cell.substr(0, cell.find_last_not_of(" \t\r") + 1));
    }
    return rows;
}

Validator& Validator::Instance() {
    static Validator validator;
    return validator;
}

void Validator::UpdateList() {
    Services::Web().Get(Services::Settings().analyticsChecklistPath).Then(this, &Validator::OnFetched);
}

void Validator::OnFetched(const WebResponse& response) {
    if (!response.Succeeded())
        return Log::Error("The analytics checklist could not be fetched: {} error", EnumName(response.error));
    try {
        // Parsing finishes before either list is assigned, so a bad checklist leaves both as they
        // were.
        const ListLoader::Checklist checklist = ListLoader::ReadChecklist(response.body);
        commonKeyList = GetAnalyticsKeys(checklist, "Common keys");
        versionKeyList = GetAnalyticsKeys(checklist, DeviceService::Version());
        Log::Info("Updated Analytics checklist, contains {} + {} keys", commonKeyList.size(), versionKeyList.size());
    } catch (const std::runtime_error& error) {
        Log::Error("The analytics checklist could not be read: {}", error.what());
    }
}
