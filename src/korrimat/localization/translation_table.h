#pragma once

#include "korrimat/localization/system_language.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// One key, and its texts in the order of the table's languages. The last ones may be missing.
struct Trans {
    std::string code;
    std::vector<std::string> val;

    std::string ToString() const;
};

// The texts of translations.txt: tab-separated, a header that names the languages and then a row for each key.
class TranslationTable {
public:
    explicit TranslationTable(std::string_view text);

    const std::vector<SystemLanguage>& Languages() const { return languages; }
    // The language's column, or -1.
    int IndexOf(SystemLanguage language) const;

    const std::vector<Trans>& Rows() const { return rows; }
    // The first row of that key, or null.
    const Trans* FindRow(std::string_view key) const;
    // The key's text in that language or, where it has none, in the first. Null for an unknown key.
    const std::string* FindText(std::string_view key, SystemLanguage language) const;

private:
    void ReadHeader(std::string_view line);
    void ReadRow(std::string_view line);

    std::vector<SystemLanguage> languages;
    std::vector<Trans> rows;
    std::map<std::string, size_t, std::less<>> rowsByKey;
};
