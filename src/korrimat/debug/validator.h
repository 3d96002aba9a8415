#pragma once

#include "engine/core/owner.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct WebResponse;

// A key that a build must send, with room for what the person checking it found.
struct AnalyticsValidationItem {
    std::string key;
    bool isPresent = false;
    std::string value = {};
};

// Reads the checklist: CSV with a column of keys under each title.
class ListLoader {
public:
    using Checklist = std::map<std::string, std::vector<std::string>>;

    // Throws on a title that comes twice, and on a row that is shorter than the titles. Blank lines are passed over.
    static Checklist ReadChecklist(std::string_view csv);
    static std::vector<std::vector<std::string>> ParseCsv(std::string_view csv);
};

// For the people who check a build's analytics: the keys that every version must send, and those of this version.
class Validator : public Owner {
public:
    static Validator& Instance();

    // Fetches the checklist. A failure is an error in the log, and leaves the lists as they were.
    void UpdateList();

    const std::vector<AnalyticsValidationItem>& GetCommonKeyList() const { return commonKeyList; }
    const std::vector<AnalyticsValidationItem>& GetVersionKeyList() const { return versionKeyList; }

private:
    void OnFetched(const WebResponse& response);

    std::vector<AnalyticsValidationItem> commonKeyList;
    std::vector<AnalyticsValidationItem> versionKeyList;
};
