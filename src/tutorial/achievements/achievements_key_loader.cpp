/*
 * Reads a table of names and pairs of ids from a text file into a map sorted by name.
 */
#include "tutorial/achievements/achievements_key_loader.h"

#include "engine/assets/content.h"
#include "engine/core/strings.h"

namespace {

constexpr char fileName[] = "tables/achiev.txt";
constexpr size_t columnCount = 3;

} // namespace

AchievementsKeyLoader::Keys AchievementsKeyLoader::Load() {
    Keys keys;
    const std::string text = Content::Find(fileName) ? Content::Read(fileName) : "";
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> columns = Split(Trim(line), '\t');
        // Columns after the third are ignored, and a name that comes twice keeps its last pair.
        if (columns.size() >= columnCount)
            keys[std::string(columns[0])] = {std::string(columns[1]), std::string(columns[2])};
    }
    return keys;
}
