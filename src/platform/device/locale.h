#pragma once

#include <string>
#include <string_view>

// The player's language, country and way of writing numbers.
struct Locale {
    // From a name such as "de_AT.UTF-8". One that names no language, such as "C", is American English.
    static Locale Named(std::string_view name);
    static Locale OfUser();

    std::string language = "en"; // Two lower-case letters.
    std::string country = "US";  // Two upper-case letters, or empty.
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};
