/*
 * Finds sounds by name or by id, with the ids resting on one list of file stems that is read at
 * the first need and then kept.
 */
#include "ui/sound/sounds_list.h"

#include "engine/assets/content.h"
#include "engine/core/log.h"

#include <algorithm>

std::optional<SoundItem> SoundsList::Get(std::string_view name) {
    // An empty name still goes on to the clip test below.
    if (name.empty())
        Log::Warning("A sound without a name was asked for");
    const AudioClip clip(name);
    if (!clip)
        return std::nullopt;
    return SoundItem{clip, name.ends_with("_theme")};
}

const std::vector<std::string>& SoundsList::AllNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> files = Content::List("sounds");
        for (std::string& file : files)
            file = std::filesystem::path(file).stem();
        return files;
    }();
    return names;
}

int SoundsList::GetId(std::string_view name) {
    const auto found = std::ranges::find(AllNames(), name);
    return found == AllNames().end() ? -1 : static_cast<int>(found - AllNames().begin());
}

std::optional<SoundItem> SoundsList::Get(int id) {
    // GetId's -1 must not be passed on: as an unsigned index it is out of range, and at() throws.
    return Get(AllNames().at(id));
}
