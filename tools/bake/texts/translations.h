#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "bake/core/output.h"

namespace bake {

// Gathers the text files of all features into the one table that the game reads, and checks them on the way.
class Translations {
public:
    void Add(const Path& file, std::string_view source);

    // Tab-separated: a header of language names, then a row a key, with <br> for a line break.
    std::string Table() const;

private:
    struct Language {
        std::string_view code;
        std::string_view name;
    };
    // English comes first because the game falls back to the first column.
    static constexpr std::array<Language, 3> Languages{{{"en", "English"}, {"de", "German"}, {"ru", "Russian"}}};

    struct Entry {
        Path file;
        int line = 0;
        std::string aliasOf;
        std::array<std::string, Languages.size()> texts;
    };

    Entry& AddKey(const Path& file, int line, std::string_view text);
    static void AddText(Entry& entry, int line, std::string_view text);
    static void Check(const std::string& key, const Entry& entry);
    const Entry& Resolve(const Entry& entry) const;

    std::map<std::string, Entry> entries;
};

// Joins texts/ into translations.txt.
void BakeTexts(const Path& contentFolder, Output& output);

} // namespace bake
