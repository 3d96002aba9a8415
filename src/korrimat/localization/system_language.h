#pragma once

#include <string_view>

// The languages that the SDK can tell apart. The player's choice is stored as its number, so add new ones at the end.
enum class SystemLanguage {
    Unknown,
    English,
    German,
    Russian,
    French,
    Polish,
    Spanish,
    Italian,
    Portuguese,
    Romanian,
    Hungarian,
    Czech,
    Dutch,
    Danish,
    Swedish
};

// The language that the device is set to, whatever the player chose in the game.
SystemLanguage DeviceLanguage();

// Its two lower-case letters, "en" for Unknown.
std::string_view LanguageCode(SystemLanguage language);
