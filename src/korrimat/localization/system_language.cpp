/*
 * Translates between languages and their two-letter codes by searching one table in either
 * direction.
 */
#include "korrimat/localization/system_language.h"

#include "platform/device/device_service.h"
#include "platform/services.h"

namespace {

using enum SystemLanguage;
// A language added to the enum needs a pair here too, or devices set to it read as Unknown and its
// code becomes "en".
constexpr std::pair<std::string_view, SystemLanguage> byCode[] = {
    {"en", English},   {"de", German},  {"ru", Russian}, {"fr", French},     {"pl", Polish},
    {"es", Spanish},   {"it", Italian}, {"cs", Czech},   {"pt", Portuguese}, {"ro", Romanian},
    {"hu", Hungarian}, {"nl", Dutch},   {"da", Danish},  {"sv", Swedish}};

} // namespace

SystemLanguage DeviceLanguage() {
    for (const auto& [code, language] : byCode) {
        if (code == Services::Device().UserLocale().language)
            return language;
    }
    // With Unknown, TranslationTable::FindText falls back to the table's first language.
    return Unknown;
}

std::string_view LanguageCode(SystemLanguage language) {
    for (const auto& [code, each] : byCode) {
        if (each == language)
            return code;
    }
    return "en";
}
