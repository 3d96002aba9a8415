/*
 * Turns POSIX locale names into a language, a country and number separators. OfUser picks the
 * names from the environment and passes them to Named, which falls back to the defaults of Locale.
 */
#include "platform/device/locale.h"

#include "engine/core/strings.h"

#include <algorithm>

namespace {

// The languages that write a decimal comma. They are listed here because a machine often has no data installed for
// the locale that it names.
constexpr std::string_view groupingWithPoints = "da de el es hr id it nl pt ro sl sr tr vi";
constexpr std::string_view groupingWithSpaces = "be bg cs et fi fr hu kk lt lv nb nn no pl ru sk sv uk";

bool IsCode(std::string_view text, char firstLetter, char lastLetter) {
    return text.size() == 2 && std::ranges::all_of(text, [=](char c) { return c >= firstLetter && c <= lastLetter; });
}

std::string_view UserLocaleName(const char* category) {
    // The order is that of POSIX: LC_ALL overrides the category, and LANG is the last resort. A
    // variable set to nothing counts as unset.
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name)
            return name;
    }
    return "C";
}

} // namespace

Locale Locale::Named(std::string_view name) {
    // "de_AT.UTF-8" is cut to "de_AT" and split into "de" and "AT"; "C" fails the language test.
    const auto codes = Split(name.substr(0, name.find_first_of(".@")), '_');
    if (codes.empty() || !IsCode(codes[0], 'a', 'z'))
        return {};

    Locale locale;
    locale.language = codes[0];
    locale.country = codes.size() > 1 && IsCode(codes[1], 'A', 'Z') ? codes[1] : "";
    const bool points = std::ranges::count(Words(groupingWithPoints), locale.language) > 0;
    if (points || std::ranges::count(Words(groupingWithSpaces), locale.language) > 0) {
        locale.decimalSeparator = ",";
        // German writes 1.234,5, while French gets a no-break space in place of the point.
        locale.groupSeparator = points ? "." : "\u00a0";
    }
    return locale;
}

Locale Locale::OfUser() {
    // Texts and numbers may differ: en_US messages with de_DE numbers give English with a decimal
    // comma.
    const Locale texts = Named(UserLocaleName("LC_MESSAGES"));
    const Locale numbers = Named(UserLocaleName("LC_NUMERIC"));
    return {texts.language, texts.country, numbers.decimalSeparator, numbers.groupSeparator};
}
