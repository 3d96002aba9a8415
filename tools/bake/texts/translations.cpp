/*
 * Reads translation sources into one map of keys, then writes that map out as a table. Add takes a
 * file line by line: an unindented line opens a key or an alias, and the indented lines after it
 * fill the language slots of that key. What depends on other lines or files, such as missing
 * texts, differing placeholders and aliases, is judged only in Table, so all files must be added
 * before it is called. The first mistake throws with its file and line.
 */
#include "bake/texts/translations.h"

#include <algorithm>
#include <set>

#include "bake/core/error.h"
#include "bake/core/strings.h"

namespace bake {

namespace {

// The likes of {0} and {1:00}. A language may order and repeat them as it needs.
std::set<std::string_view> Placeholders(std::string_view text) {
    // The views point into the given text, which must outlive the set.
    std::set<std::string_view> found;
    for (size_t start = text.find('{'); start != text.npos; start = text.find('{', start + 1)) {
        const std::string_view rest = text.substr(start);
        // The closing brace is left out, so {1:00} is kept as "{1:00". Without a closing brace,
        // the rest of the text counts as the placeholder.
        found.insert(rest.substr(0, rest.find('}')));
    }
    return found;
}

} // namespace

void Translations::Add(const Path& file, std::string_view source) {
    // Starts empty for each file, so a text can't attach to the last key of the file before. The
    // pointer stays good while keys are added, because a map doesn't move its entries.
    Entry* current = nullptr;
    for (int number = 0; const std::string_view line : Lines(source)) {
        ++number;
        const std::string_view text = Trim(line);
        if (text.empty() || text.starts_with('#')) {
            continue;
        }
        if (text.find('\t') != text.npos) {
            throw Error(file, number, "a tab would split the table's columns");
        }
        // The trimmed text begins the raw line only when nothing was trimmed in front, which is
        // what marks a key.
        if (line.starts_with(text)) {
            current = &AddKey(file, number, text);
        } else if (current && current->aliasOf.empty()) {
            AddText(*current, number, text);
        } else {
            throw Error(file, number, "this text is under no key of its own");
        }
    }
}

Translations::Entry& Translations::AddKey(const Path& file, int line, std::string_view text) {
    const size_t equals = text.find('=');
    const std::string key(Trim(text.substr(0, equals)));
    const std::string aliasOf(equals == text.npos ? "" : Trim(text.substr(equals + 1)));
    // A key that exists is left untouched, so the error below can name the place that had it
    // first.
    const auto [place, isNew] = entries.try_emplace(key, Entry{file, line, aliasOf, {}});
    Entry& entry = place->second;
    if (!isNew) {
        throw Error(file, line, fmt::format("{} is already at {}:{}", key, entry.file.string(), entry.line));
    }
    return entry;
}

void Translations::AddText(Entry& entry, int line, std::string_view text) {
    // Without a space the whole text is the code and the slot stays empty, which Check later
    // reports as a missing text.
    const std::string_view code = text.substr(0, text.find(' '));
    const auto language = std::ranges::find(Languages, code, &Language::code);
    if (language == Languages.end()) {
        throw Error(entry.file, line, fmt::format("unknown language \"{}\"", code));
    }
    std::string& slot = entry.texts[language - Languages.begin()];
    if (!slot.empty()) {
        throw Error(entry.file, line, fmt::format("a second {} text", language->name));
    }
    // Turns the two characters \n, as typed in the source, into a tag, so a text never breaks its
    // table row.
    slot = ReplaceAll(std::string(Trim(text.substr(code.size()))), "\\n", "<br>");
}

void Translations::Check(const std::string& key, const Entry& entry) {
    for (size_t column = 0; column < Languages.size(); ++column) {
        const std::string_view language = Languages[column].name;
        if (entry.texts[column].empty()) {
            throw Error(entry.file, entry.line, fmt::format("{} has no {} text", key, language));
        }
        // English is the measure, in column 0. Its own emptiness was tested first, so there is a
        // text to compare with.
        if (Placeholders(entry.texts[column]) != Placeholders(entry.texts.front())) {
            throw Error(entry.file, entry.line, fmt::format("{} has other placeholders in {}", key, language));
        }
    }
}

const Translations::Entry& Translations::Resolve(const Entry& entry) const {
    const Entry* current = &entry;
    for (size_t steps = 0; !current->aliasOf.empty(); ++steps) {
        const auto target = entries.find(current->aliasOf);
        if (target == entries.end()) {
            throw Error(current->file, current->line, fmt::format("there is no key {}", current->aliasOf));
        }
        // A chain without repeats follows fewer links than there are entries. Having followed as
        // many, it must have come back to a key: with three entries, A = B and B = A are given up
        // after three links.
        if (steps == entries.size()) {
            throw Error(entry.file, entry.line, "the aliases lead in a circle");
        }
        current = &target->second;
    }
    return *current;
}

std::string Translations::Table() const {
    std::string table = "Key";
    for (const Language& language : Languages) {
        table += fmt::format("\t{}", language.name);
    }
    for (const auto& [key, entry] : entries) {
        // An alias holds no texts of its own. Its row may be built before its target is checked,
        // but a failed check throws and the table is dropped.
        if (entry.aliasOf.empty()) {
            Check(key, entry);
        }
        table += '\n' + key;
        for (const std::string& text : Resolve(entry).texts) {
            table += '\t' + text;
        }
    }
    return table + '\n';
}

void BakeTexts(const Path& contentFolder, Output& output) {
    Translations translations;
    for (const Path& file : ListFiles(contentFolder / "texts", ".txt")) {
        translations.Add(file, ReadFile(file));
    }
    // Reached only when every file was read and checked, so a mistake writes nothing.
    output.Write("translations.txt", translations.Table());
}

} // namespace bake
