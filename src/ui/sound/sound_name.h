#pragma once

#include <string>
#include <string_view>

// A sound's name as a field that a layout sets, where a misspelt one is an error.
struct SoundName {
    std::string Name;

    operator std::string_view() const { return Name; }
};

void Parse(std::string_view text, SoundName& sound);
