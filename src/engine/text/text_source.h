#pragma once

#include "engine/core/event.h"

#include <optional>
#include <string>

// Where the text keys in layouts get their words. The game's localisation plugs itself in here.
struct TextSource {
    // The text of a key in the player's language, or none when there is no such key.
    static inline std::function<std::optional<std::string>(std::string_view key)> lookUp;
    // To be raised when the language has changed.
    static inline Event<> ChangedEvent;
};
