/*
 * Parses tab-separated text once, in the constructor, and then finds texts by key and language.
 * The header is read first because the rows count only if it names a language. The index by key
 * holds places in `rows` and not pointers, so it stays valid while the vector grows.
 */
#include "korrimat/localization/translation_table.h"

#include "engine/core/names.h"

#include <fmt/format.h>

#include <algorithm>

std::string Trans::ToString() const {
    return fmt::format("{}: {}", code, fmt::join(val, ", "));
}

TranslationTable::TranslationTable(std::string_view text) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    if (!lines.empty())
        ReadHeader(lines.front());
    for (size_t index = 1; index < lines.size() && !languages.empty(); ++index)
        ReadRow(lines[index]);
}

int TranslationTable::IndexOf(SystemLanguage language) const {
    const auto found = std::ranges::find(languages, language);
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

const Trans* TranslationTable::FindRow(std::string_view key) const {
    const auto found = rowsByKey.find(key);
    return found == rowsByKey.end() ? nullptr : &rows[found->second];
}

const std::string* TranslationTable::FindText(std::string_view key, SystemLanguage language) const {
    const Trans* const row = FindRow(key);
    if (!row)
        return nullptr;
    // Unknown is not searched for, because a column whose name was not recognised is listed as
    // Unknown and would match.
    const int column = language == SystemLanguage::Unknown ? -1 : IndexOf(language);
    // Column 0 exists because ReadRow drops rows without a text. In a row with 2 texts, the third
    // language has column 2, fails 2 < 2 and reads column 0.
    return &row->val[column >= 0 && column < std::ssize(row->val) ? column : 0];
}

void TranslationTable::ReadHeader(std::string_view line) {
    const std::vector<std::string_view> cells = Split(Trim(line), '\t');
    for (size_t index = 1; index < cells.size(); ++index) {
        // An unrecognised name still takes its place in the list, so that the later languages keep
        // their columns.
        const SystemLanguage fallback = index == 1 ? SystemLanguage::English : SystemLanguage::Unknown;
        languages.push_back(EnumFromName<SystemLanguage>(Trim(cells[index])).value_or(fallback));
    }
}

void TranslationTable::ReadRow(std::string_view line) {
    const std::vector<std::string_view> cells = Split(Trim(line), '\t');
    if (cells.size() < 2)
        return;
    Trans row{std::string(Trim(cells.front())), {}};
    for (size_t index = 1; index < cells.size(); ++index)
        row.val.push_back(ReplaceAll(Trim(cells[index]), "<br>", "\n"));
    // Has to come before push_back, while rows.size() is still the new row's place and its code
    // has not been moved away. A repeated key keeps its first place here, though its later row is
    // also stored in `rows`.
    rowsByKey.try_emplace(row.code, rows.size());
    rows.push_back(std::move(row));
}
