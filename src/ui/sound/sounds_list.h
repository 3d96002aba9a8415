#pragma once

#include "engine/audio/audio.h"

#include <optional>
#include <vector>

struct SoundItem {
    AudioClip Audio;
    bool IsLoop = false;
};

// The game's sounds: every file in the content's sounds folder. Only the themes loop.
namespace SoundsList {

// None, and a line in the log, for a name that is empty or unknown.
std::optional<SoundItem> Get(std::string_view name);

// A sound's id is its place among the names; an unknown name's is -1.
const std::vector<std::string>& AllNames();
int GetId(std::string_view name);
std::optional<SoundItem> Get(int id);

} // namespace SoundsList
